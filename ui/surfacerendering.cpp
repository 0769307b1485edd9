#include "ui/surfacerendering.h"

#include <QEvent>
#include <QWindow>

namespace tarvio {

bool SurfaceRenderingState::visibleNow(const QWindow* window)
{
    return window && window->isVisible() && window->isExposed()
        && !(window->windowStates() & Qt::WindowMinimized);
}

void SurfaceRenderingState::update(const QWindow* window)
{
    const bool active = visibleNow(window);
    if (active == m_active)
        return;
    m_active = active;
    Q_EMIT activeChanged(active);
}

void SurfaceRenderingState::follow(QWindow* window)
{
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        connect(window, &QWindow::visibleChanged, this, [this] { update(m_window); });
        connect(window, &QWindow::windowStateChanged, this, [this] { update(m_window); });
    }
    update(window);
}

bool SurfaceRenderingState::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        // The exposed flag is set before the event is delivered.
        if (watched == m_window)
            update(m_window);
        break;
    default:
        break;
    }
    return false;
}

} // namespace tarvio
