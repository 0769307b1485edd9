#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace tarvio {

// One live session of the default camera: it runs from its opening until
// it is destroyed. Main thread.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    // False without a camera, or when it could not be opened: then the
    // picture stays empty and every photo is none.
    virtual bool hasInput() const = 0;
    virtual bool running() const = 0;
    // Where the picture goes (a QVideoSink); null takes it away.
    virtual void setVideoSink(QObject* sink) = 0;
    // One photo as JPEG file data, or none; `done` runs at once when the
    // session is not running, else later. Never after the feed is gone.
    virtual void capturePhoto(std::function<void(std::optional<QByteArray> jpeg)> done) = 0;
};

// Opens the default camera.
class Camera {
public:
    virtual ~Camera() = default;
    virtual std::unique_ptr<CameraFeed> open() = 0;
};

} // namespace tarvio
