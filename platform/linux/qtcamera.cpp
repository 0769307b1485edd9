#include "platform/linux/qtcamera.h"

#include <QBuffer>
#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoSink>
#include <map>

namespace tarvio {

namespace {

class QtCameraFeed final : public CameraFeed {
public:
    QtCameraFeed()
    {
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull())
            return;
        m_camera = std::make_unique<QCamera>(device);
        m_capture = std::make_unique<QImageCapture>();
        m_capture->setFileFormat(QImageCapture::JPEG);
        m_session.setCamera(m_camera.get());
        m_session.setImageCapture(m_capture.get());
        QObject::connect(m_capture.get(), &QImageCapture::imageCaptured, m_capture.get(),
                         [this](int id, const QImage& image) { deliver(id, jpeg(image)); });
        QObject::connect(m_capture.get(), &QImageCapture::errorOccurred, m_capture.get(),
                         [this](int id, QImageCapture::Error, const QString&) { deliver(id, std::nullopt); });
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(),
                         [this](QCamera::Error error, const QString&) {
                             if (error != QCamera::NoError)
                                 m_failed = true;
                         });
        m_camera->start();
    }

    ~QtCameraFeed() override
    {
        // Nothing is told after the feed is gone.
        m_waiting.clear();
        if (m_camera)
            m_camera->stop();
    }

    bool hasInput() const override { return m_camera && !m_failed; }
    bool running() const override { return hasInput() && m_camera->isActive(); }
    void setVideoSink(QObject* sink) override { m_session.setVideoOutput(sink); }

    void capturePhoto(std::function<void(std::optional<QByteArray>)> done) override
    {
        if (!running() || !m_capture->isReadyForCapture()) {
            done(std::nullopt);
            return;
        }
        const int id = m_capture->capture();
        if (id < 0) {
            done(std::nullopt);
            return;
        }
        m_waiting[id] = std::move(done);
    }

private:
    static std::optional<QByteArray> jpeg(const QImage& image)
    {
        if (image.isNull())
            return std::nullopt;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG", 92))
            return std::nullopt;
        return bytes;
    }

    void deliver(int id, std::optional<QByteArray> result)
    {
        const auto it = m_waiting.find(id);
        if (it == m_waiting.end())
            return;
        auto done = std::move(it->second);
        m_waiting.erase(it);
        done(std::move(result));
    }

    QMediaCaptureSession m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    std::map<int, std::function<void(std::optional<QByteArray>)>> m_waiting;
    bool m_failed = false;
};

} // namespace

std::unique_ptr<CameraFeed> QtCamera::open() { return std::make_unique<QtCameraFeed>(); }

} // namespace tarvio
