#include "platform/linux/qtcamera.h"

#include "platform/ondemandmodule.h"

namespace tarvio {

namespace {

// Where Qt Multimedia cannot be loaded: no camera.
class NoCameraFeed final : public CameraFeed {
public:
    bool hasInput() const override { return false; }
    bool running() const override { return false; }
    void setVideoSink(QObject*) override {}
    void capturePhoto(std::function<void(std::optional<QByteArray>)> done) override { done(std::nullopt); }
};

} // namespace

std::unique_ptr<CameraFeed> QtCamera::open()
{
    using Entry = CameraFeed* (*)();
    static const Entry entry = onDemandEntry<Entry>("tarvio-multimedia.so", "tarvio_multimedia_camera_feed");
    if (!entry)
        return std::make_unique<NoCameraFeed>();
    return std::unique_ptr<CameraFeed>(entry());
}

} // namespace tarvio
