#pragma once

#include "platform/camera.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>
#include <memory>
#include <optional>

namespace tarvio {

// Which photo requests a preview acts on: the count it starts with was the
// host's before this preview existed and is taken as handled; after that
// each higher count asks for one photo, and lower ones are ignored.
class CaptureRequests {
public:
    bool due(int count)
    {
        if (!m_last) {
            m_last = count;
            return false;
        }
        if (count <= *m_last)
            return false;
        m_last = count;
        return true;
    }

private:
    std::optional<int> m_last;
};

// The live layer of the Camera card: the default camera's picture, filled
// and mirrored as asked, while it exists; a raised request takes one photo.
class CameraMirror : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The VideoOutput that shows the picture.
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    Q_PROPERTY(int captureRequest READ captureRequest WRITE setCaptureRequest NOTIFY captureRequestChanged)
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)

public:
    explicit CameraMirror(QObject* parent = nullptr);
    ~CameraMirror() override;

    // The camera every preview opens; set by the composition root.
    static void setCamera(Camera* camera) { s_camera = camera; }

    QObject* videoOutput() const { return m_sink; }
    void setVideoOutput(QObject* sink);
    int captureRequest() const { return m_request; }
    void setCaptureRequest(int count);
    bool hasCamera() const { return m_feed && m_feed->hasInput(); }

Q_SIGNALS:
    void videoOutputChanged();
    void captureRequestChanged();
    // `ok` false: no photo could be taken.
    void photoCaptured(bool ok, const QByteArray& jpeg);

private:
    static inline Camera* s_camera = nullptr;
    std::unique_ptr<CameraFeed> m_feed;
    QPointer<QObject> m_sink;
    int m_request = 0;
    CaptureRequests m_requests;
};

} // namespace tarvio
