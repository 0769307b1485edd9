#include "app/gui/islandpanel.h"

#include <QPainterPath>
#include <QQuickItem>
#include <QRegion>

namespace tarvio {

IslandPanel::IslandPanel(WindowServer* windowServer, std::function<ScreenSpace()> space)
    : m_windowServer(windowServer)
    , m_space(std::move(space))
{
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus
             | Qt::NoDropShadowWindowHint);
    setColor(Qt::transparent);
    setTitle(QStringLiteral("Tarvio"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    QQuickView::setGeometry(0, 0, 220, 48);
    connect(this, &QWindow::visibleChanged, this, [this] { updateRendering(); });
}

ScreenRect IslandPanel::windowFrame() const { return m_space().fromQt(QRectF(geometry())); }

void IslandPanel::setWindowFrame(const ScreenRect& frame)
{
    const QRectF qt = m_space().toQt(frame);
    const QRect target(qRound(qt.x()), qRound(qt.y()), std::max(1, qRound(qt.width())), std::max(1, qRound(qt.height())));
    if (geometry() != target)
        QQuickView::setGeometry(target);
    applySurface();
}

bool IslandPanel::matchesSurface(const ScreenRect& rect) const
{
    return std::abs(rect.x - m_surface.x) < 1 && std::abs(rect.y - m_surface.y) < 1
        && std::abs(rect.width - m_surface.width) < 1 && std::abs(rect.height - m_surface.height) < 1;
}

void IslandPanel::placeSurface(const ScreenRect& rect)
{
    m_surface = rect;
    applySurface();
}

void IslandPanel::setCornerShape(double radius, bool allCorners)
{
    m_radius = radius;
    m_allCorners = allCorners;
    if (QQuickItem* root = rootObject()) {
        root->setProperty("cornerRadius", radius);
        root->setProperty("allCorners", allCorners);
    }
    applySurface();
}

QRectF IslandPanel::localSurface() const
{
    const ScreenRect frame = windowFrame();
    return {m_surface.minX() - frame.minX(), frame.maxY() - m_surface.maxY(), m_surface.width, m_surface.height};
}

void IslandPanel::applySurface()
{
    const QRectF local = localSurface();
    if (QQuickItem* root = rootObject()) {
        // Set only on change so a resting island never re-renders.
        if (root->property("surfaceRect").toRectF() != local)
            root->setProperty("surfaceRect", local);
    }
    if (!m_windowServer || !handle())
        return;
    const double dpr = devicePixelRatio();
    const QRect device(qRound(local.x() * dpr), qRound(local.y() * dpr), qRound(local.width() * dpr),
                       qRound(local.height() * dpr));
    if (device != m_lastInput) {
        m_lastInput = device;
        m_windowServer->setInputRegion(winId(), {device});
    }
    if (!m_windowServer->compositorActive()) {
        // Transparent pixels show black without a compositor: cut the window
        // to the surface's outline, rounded corners included.
        if (device == m_lastVisible && m_radius == m_lastRadius)
            return;
        m_lastVisible = device;
        m_lastRadius = m_radius;
        QPainterPath path;
        const double r = m_radius * dpr;
        path.addRoundedRect(QRectF(device), r, r);
        if (!m_allCorners)
            path.addRect(QRectF(device.x(), device.y(), device.width(), device.height() / 2.0));
        const QRegion region(path.simplified().toFillPolygon().toPolygon());
        std::vector<QRect> rects(region.begin(), region.end());
        m_windowServer->setVisibleRegion(winId(), rects);
    }
}

void IslandPanel::orderFront()
{
    const bool wasVisible = isVisible();
    if (!wasVisible)
        show();
    raise();
    if (m_windowServer && !wasVisible) {
        // The window manager forgets states of a withdrawn window.
        m_windowServer->configureOverlay(winId());
        m_lastInput = {};
        m_lastVisible = {};
        applySurface();
        if (m_level != 25)
            m_windowServer->setLevel(winId(), m_level);
    }
}

void IslandPanel::orderOut()
{
    if (isVisible())
        hide();
}

void IslandPanel::setLevel(int level)
{
    m_level = level;
    if (m_windowServer && isVisible())
        m_windowServer->setLevel(winId(), level);
}

void IslandPanel::exposeEvent(QExposeEvent* event)
{
    QQuickView::exposeEvent(event);
    updateRendering();
}

bool IslandPanel::event(QEvent* event)
{
    const bool handled = QQuickView::event(event);
    if (event->type() == QEvent::Hide || event->type() == QEvent::Show)
        updateRendering();
    return handled;
}

void IslandPanel::updateRendering()
{
    const bool active = isVisible() && isExposed();
    if (active == m_renderingActive)
        return;
    m_renderingActive = active;
    if (QQuickItem* root = rootObject())
        root->setProperty("renderingActive", active);
    Q_EMIT renderingActiveChanged(active);
}

} // namespace tarvio
