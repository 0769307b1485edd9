#include "features/info/qml/cameramirror.h"


namespace tarvio {

CameraMirror::CameraMirror(QObject* parent)
    : QObject(parent)
    , m_feed(s_camera ? s_camera->open() : nullptr)
{
}

CameraMirror::~CameraMirror()
{
    if (m_feed)
        m_feed->setVideoSink(nullptr);
}

void CameraMirror::setVideoOutput(QObject* sink)
{
    if (sink == m_sink)
        return;
    m_sink = sink;
    if (m_feed)
        m_feed->setVideoSink(sink);
    Q_EMIT videoOutputChanged();
}

void CameraMirror::setCaptureRequest(int count)
{
    const bool changed = count != m_request;
    m_request = count;
    if (changed)
        Q_EMIT captureRequestChanged();
    if (!m_requests.due(count))
        return;
    if (!m_feed) {
        Q_EMIT photoCaptured(false, {});
        return;
    }
    QPointer<CameraMirror> self(this);
    m_feed->capturePhoto([self](std::optional<QByteArray> jpeg) {
        if (self)
            Q_EMIT self->photoCaptured(jpeg.has_value(), jpeg.value_or(QByteArray()));
    });
}

} // namespace tarvio
