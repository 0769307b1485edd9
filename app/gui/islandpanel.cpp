#include "app/gui/islandpanel.h"

#include "app/shell/frameanimator.h"
#include "island/pill/badgerules.h"
#include "ui/notchsilhouette.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QJSValue>
#include <QMetaProperty>
#include <QMimeData>
#include <QPainterPath>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQmlProperty>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>
#include <cmath>
#include <utility>

namespace tarvio {

IslandPanel::IslandPanel(WindowServer* windowServer, std::function<ScreenSpace()> space, QQmlEngine* engine)
    : QQuickView(engine, nullptr)
    , m_windowServer(windowServer)
    , m_space(std::move(space))
{
    setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus
             | Qt::NoDropShadowWindowHint);
    setColor(Qt::transparent);
    // No depth or stencil buffer: its items clip to rectangles, which take
    // no stencil, and a software rasteriser takes its quick path for plain
    // quads only into a window without one; each frame of a move costs a
    // third less.
    QSurfaceFormat surface = requestedFormat();
    surface.setDepthBufferSize(0);
    surface.setStencilBufferSize(0);
    setFormat(surface);
    QQuickGraphicsConfiguration graphics = graphicsConfiguration();
    graphics.setDepthBufferFor2D(false);
    setGraphicsConfiguration(graphics);
    setTitle(QStringLiteral("Tarvio"));
    setResizeMode(QQuickView::SizeRootObjectToView);
    QQuickView::setGeometry(0, 0, 220, 48);
    connect(&m_rendering, &SurfaceRenderingState::activeChanged, this, [this](bool active) {
        if (QQuickItem* root = rootObject())
            root->setProperty("renderingActive", active);
        Q_EMIT renderingActiveChanged(active);
    });
    m_rendering.follow(this);
    connect(this, &QQuickView::statusChanged, this, [this](QQuickView::Status status) {
        if (status == QQuickView::Ready)
            followOutline();
    });
    if (m_windowServer) {
        QPointer<IslandPanel> self(this);
        m_compositorReported = m_windowServer->notifyCompositorChanges([self] {
            if (self)
                self->applySurface();
        });
    }
    m_clockSinceStart.start();
    m_pace.setSingleShot(true);
    m_pace.setTimerType(Qt::PreciseTimer);
    connect(&m_pace, &QTimer::timeout, this, &IslandPanel::drawDeferredFrame);
    // Swaps may be announced on the render thread.
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_firstFrameShown)
                return;
            m_firstFrameShown = true;
            for (auto& next : std::exchange(m_afterFirstFrame, {}))
                next();
        },
        // Once: every later frame would post a call for nothing.
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void IslandPanel::afterFirstFrame(std::function<void()> next)
{
    if (m_firstFrameShown)
        next();
    else
        m_afterFirstFrame.push_back(std::move(next));
}

IslandPanel::~IslandPanel()
{
    stopRadiusTicks();
    // A view's asynchronous loaders land before the engine goes: Qt frees an
    // incubation still running at its destruction twice.
    QQmlIncubationController* incubation = engine() ? engine()->incubationController() : nullptr;
    const QDeadlineTimer deadline(2000);
    while (incubation && incubation->incubatingObjectCount() > 0 && !deadline.hasExpired())
        incubation->incubateFor(10);
}

ScreenRect IslandPanel::windowFrame() const { return m_space().fromQt(QRectF(geometry())); }

QRect IslandPanel::rounded(const ScreenRect& frame) const
{
    const QRectF qt = m_space().toQt(frame);
    return {qRound(qt.x()), qRound(qt.y()), std::max(1, qRound(qt.width())), std::max(1, qRound(qt.height()))};
}

bool IslandPanel::windowFrameIs(const ScreenRect& frame) const { return geometry() == rounded(frame); }

void IslandPanel::setWindowFrame(const ScreenRect& frame)
{
    const QRect target = rounded(frame);
    if (geometry() != target) {
        // Cleared before the window manager applies the new size, not once it
        // reports it: a face's first frame can take a second (a software
        // renderer compiles its shaders), and until then the grown window
        // showed the screen as it was, the old face and a copy of it.
        if (m_windowServer && handle() && isVisible() && target.size() != geometry().size()) {
            m_sizeAsked.start();
            clearUntilDrawn();
        }
        QQuickView::setGeometry(target);
    }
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

void IslandPanel::setCornerShape(double radius, bool allCorners, double animationSeconds)
{
    const bool maskChanged = allCorners != m_allCorners;
    m_allCorners = allCorners;
    if (maskChanged) {
        if (QQuickItem* root = rootObject())
            root->setProperty("allCorners", allCorners);
    }
    if (radius == m_radius) {
        if (maskChanged)
            applySurface();
        return;
    }
    m_radius = radius;
    stopRadiusTicks();
    if (m_clock && animationSeconds > 0 && std::isfinite(animationSeconds)) {
        // From the radius on screen, so a change of mind mid-way never jumps.
        m_radiusFrom = m_presentedRadius;
        m_radiusStart = m_clock->monotonicSeconds();
        m_radiusSeconds = animationSeconds;
        if (m_frames) {
            m_radiusFrames = m_frames->frames([this](double time) {
                IslandPanel* self = this; // the tick may drop this closure
                self->radiusTick(time);
                // Frames behind the clock: wait for their own end.
                if (self->m_radiusDeadline.isActive())
                    self->armRadiusDeadline(self->m_radiusStart + self->m_radiusSeconds - time);
            });
            armRadiusDeadline(animationSeconds);
        } else {
            m_radiusTicks.repeat(*m_clock, IslandFrameAnimator::timerInterval,
                                 [this] { radiusTick(m_clock->monotonicSeconds()); });
        }
        return;
    }
    presentRadius(radius);
}

void IslandPanel::armRadiusDeadline(double remaining)
{
    // No frames while hidden: the radius still lands.
    m_radiusDeadline.moveTo(*m_clock, std::max(remaining, 0.0) + IslandFrameAnimator::frameGrace,
                            IslandFrameAnimator::deadlineSlack, [this] { radiusTick(m_radiusStart + m_radiusSeconds); });
}

void IslandPanel::stopRadiusTicks()
{
    m_radiusTicks.cancel();
    m_radiusDeadline.cancel();
    if (m_radiusFrames) {
        const FrameTicks::Stop stop = std::move(m_radiusFrames);
        m_radiusFrames = nullptr;
        stop();
    }
}

void IslandPanel::radiusTick(double time)
{
    const double f = (time - m_radiusStart) / m_radiusSeconds;
    if (!(f < 1)) {
        stopRadiusTicks();
        presentRadius(m_radius);
        return;
    }
    presentRadius(m_radiusFrom + (m_radius - m_radiusFrom) * easeInEaseOut(f));
}

void IslandPanel::presentRadius(double radius)
{
    if (radius == m_presentedRadius)
        return;
    m_presentedRadius = radius;
    if (QQuickItem* root = rootObject())
        root->setProperty("cornerRadius", radius);
    // The faces' outline carries its own radius and a compositor cuts
    // nothing: the window's radius, which ticks beside each move, then
    // changes neither the cut nor the input, and the move's own step
    // places both.
    if (!m_composited && !(m_cut.valid && !m_cut.outline.isEmpty()))
        applySurface();
    Q_EMIT cornerRadiusChanged();
}

QRectF IslandPanel::localSurface() const
{
    const ScreenRect frame = windowFrame();
    return {m_surface.minX() - frame.minX(), frame.maxY() - m_surface.maxY(), m_surface.width, m_surface.height};
}

void IslandPanel::applySurface()
{
    // The views restart timers as the surface changes size, and a timer
    // started there can advance the running moves at once: the step they
    // place lands after this one, not inside the bindings this one is still
    // writing (a binding loop that dropped a size).
    if (m_applyingSurface) {
        m_surfaceAgain = true;
        return;
    }
    m_applyingSurface = true;
    // Each pass places the latest step; a pass that changes nothing places
    // no further one, so this ends at once in practice.
    for (int pass = 0; pass < 8; ++pass) {
        m_surfaceAgain = false;
        applySurfaceNow();
        if (!m_surfaceAgain)
            break;
    }
    m_applyingSurface = false;
}

void IslandPanel::applySurfaceNow()
{
    const bool composited = m_windowServer && m_windowServer->compositorActive();
    QRectF local = localSurface();
    if (m_windowServer && handle() && !composited) {
        // Without a compositor the screen shows the window's cut, which
        // takes whole pixels: a surface between them changes nothing on
        // screen, and a spring's tail would draw frame after frame for it.
        const double dpr = devicePixelRatio();
        const auto pixel = [dpr](double v) { return std::round(v * dpr) / dpr; };
        local = QRectF(QPointF(pixel(local.left()), pixel(local.top())), QPointF(pixel(local.right()), pixel(local.bottom())));
    }
    if (QQuickItem* root = rootObject()) {
        // Set only on change so a resting island never re-renders. Written
        // as a QML property, which drops the root's own binding to the whole
        // window: kept, each new size of the window laid the faces out there
        // before this put them back.
        if (m_surfaceRect.object() != root)
            m_surfaceRect = QQmlProperty(root, QStringLiteral("surfaceRect"));
        if (m_surfaceRect.read().toRectF() != local)
            m_surfaceRect.write(local);
        const bool resting = windowFrameIs(m_surface);
        if (root->property("resting").toBool() != resting)
            root->setProperty("resting", resting);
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
    if (composited != m_composited) {
        m_composited = composited;
        followUndrawn();
        Q_EMIT compositedChanged();
    }
    if (composited) {
        // A compositor that came after us blends the edges itself.
        if (m_shaped) {
            m_shaped = false;
            m_lastVisible = {};
            m_windowServer->setVisibleRegion(winId(), {});
        }
        return;
    }
    {
        // Transparent pixels show black without a compositor: cut the window
        // to the outline the faces draw, shoulders and rounded corners included.
        const QPolygon shape = outlinePolygon(local, dpr);
        if (m_shaped && device == m_lastVisible && shape == m_lastShape)
            return;
        m_shaped = true;
        m_lastVisible = device;
        m_lastShape = shape;
        const QRegion region(shape);
        std::vector<QRect> rects(region.begin(), region.end());
        if (rects.empty())
            rects.push_back(QRect(device.topLeft(), QSize(1, 1)));
        m_windowServer->setVisibleRegion(winId(), rects);
    }
}

QPolygon IslandPanel::outlinePolygon(const QRectF& local, double dpr) const
{
    const QVariantMap o = m_facesFrame ? m_facesFrame->property("outline").toMap() : QVariantMap();
    // The faces' outline carries its own radius: the window's radius, which
    // ticks beside the move, makes that cut no different.
    const double radius = o.isEmpty() ? m_presentedRadius : 0;
    if (m_cut.valid && m_cut.local == local && m_cut.dpr == dpr && m_cut.allCorners == m_allCorners
        && m_cut.radius == radius && m_cut.outline == o)
        return m_cut.polygon;
    NotchSilhouette outline;
    outline.attached = !m_allCorners;
    double x = 0, width = local.width(), height = local.height();
    if (o.isEmpty()) {
        outline.radius = m_presentedRadius;
    } else {
        x = o.value(QStringLiteral("x")).toDouble();
        width = o.value(QStringLiteral("width")).toDouble();
        height = o.value(QStringLiteral("height")).toDouble();
        outline.radius = o.value(QStringLiteral("radius")).toDouble();
        outline.shoulder = o.value(QStringLiteral("shoulder")).toDouble();
        outline.continuousCorners = o.value(QStringLiteral("continuousCorners")).toBool();
    }
    QPainterPath path = outline.path(width, std::min(height, local.height()));
    // Each badge's capsule beside the pill, in its slot of the strip.
    const double badges = o.value(QStringLiteral("badges")).toDouble();
    const double strip = std::min(o.value(QStringLiteral("badgeStripHeight")).toDouble(), local.height());
    if (badges > 0 && strip > 0) {
        const double slot = pill::badgeWidth + pill::badgeSpacing;
        const double h = std::min(pill::badgeHeight, strip);
        for (int i = 0; i < int(std::lround(badges / slot)) && i < 64; ++i) {
            QPainterPath capsule;
            capsule.addRoundedRect(width + pill::badgeSpacing + i * slot, (strip - h) / 2, pill::badgeWidth, h, h / 2,
                                   h / 2);
            path = path.united(capsule);
        }
    }
    path.translate(local.x() + x, local.y());
    QTransform scale;
    scale.scale(dpr, dpr);
    // One outline without badges is already simple; the boolean pass is
    // the dearest step of a cut made at every frame of a move.
    int subpaths = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        subpaths += path.elementAt(i).isMoveTo() ? 1 : 0;
    const QPainterPath simple = subpaths > 1 ? path.simplified() : path;
    m_cut = {local, dpr, o, m_allCorners, radius, scale.map(simple.toFillPolygon()).toPolygon(), true};
    return m_cut.polygon;
}

// The QML side's property, known by name only: its change calls `slot`.
// No connection where the property is missing or never announces a change.
QMetaObject::Connection IslandPanel::follow(QObject* source, const char* property, const char* slot)
{
    const QMetaObject* meta = source->metaObject();
    const int index = meta->indexOfProperty(property);
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return {};
    return connect(source, meta->property(index).notifySignal(), this,
                   staticMetaObject.method(staticMetaObject.indexOfSlot(slot)));
}

void IslandPanel::followOutline()
{
    QQuickItem* root = rootObject();
    if (root && follow(root, "facesFrame", "facesFrameChanged()"))
        facesFrameChanged();
}

void IslandPanel::facesFrameChanged()
{
    QObject::disconnect(m_followedOutline);
    QQuickItem* root = rootObject();
    m_facesFrame = root ? root->property("facesFrame").value<QObject*>() : nullptr;
    if (m_facesFrame)
        m_followedOutline = follow(m_facesFrame, "outline", "outlineChanged()");
    applySurface();
}

void IslandPanel::outlineChanged()
{
    // A pass under way reads the outline its own step made (every frame of a
    // move); a change from elsewhere (a new face) gets a pass of its own,
    // once the bindings that made it are done: the cut resizes nothing they
    // read while they are still being written.
    if (m_applyingSurface || m_outlinePassPosted)
        return;
    m_outlinePassPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_outlinePassPosted = false;
            applySurface();
        },
        Qt::QueuedConnection);
}

void IslandPanel::followCompositor()
{
    if (!m_compositorReported)
        applySurface();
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
        clearUntilDrawn();
        m_lastInput = {};
        m_lastVisible = {};
        applySurface();
        if (m_level != 25)
            m_windowServer->setLevel(winId(), m_level);
    }
}

void IslandPanel::clearUntilDrawn()
{
    // Shown, or grown, before its next frame is drawn, the window would
    // otherwise show the screen as it was, the old face included, inside its
    // new shape.
    m_windowServer->clearUndrawn(winId());
    m_drawnSinceShown = false;
    disconnect(m_keepDrawn);
    m_keepDrawn = connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            // Until the new size has landed (a starved window manager can
            // take a while; a refused size is given up after two seconds).
            if (m_sizeAsked.isValid() && !m_sizeAsked.hasExpired(2000)) {
                clearUntilDrawn();
                return;
            }
            m_drawnSinceShown = true;
            followUndrawn();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void IslandPanel::followUndrawn()
{
    if (!m_drawnSinceShown || !m_windowServer || !handle())
        return;
    // A compositor keeps what a grown window has not drawn yet unless it is
    // cleared. Without one, the server exposes the whole cut at each change
    // of it, and clearing would blank the shape until the next frame.
    if (m_composited)
        m_windowServer->clearUndrawn(winId());
    else
        m_windowServer->keepUndrawn(winId());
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
    // While the surface moves inside the canvas, each cut of the visible
    // shape exposes the strip it uncovers, and the render loop would answer
    // each with a frame of its own besides the move's. The move draws the
    // whole window on its next frame anyway, and its end resizes the window,
    // which draws once more.
    if (m_wasExposed && isExposed() && !windowFrameIs(m_surface))
        return;
    m_wasExposed = isExposed();
    QQuickView::exposeEvent(event);
}

void IslandPanel::resizeEvent(QResizeEvent* event)
{
    QQuickView::resizeEvent(event);
    // The window manager sizes its frame after we asked: the shape is sent
    // again once the size has landed, so the frame takes it up at that size
    // instead of keeping the cut it made for the old one.
    m_lastVisible = {};
    m_lastShape = {};
    if (event->size() == geometry().size())
        m_sizeAsked.invalidate();
    // Only the cut changes while the surface moves inside the window; a new
    // size of the window itself uncovers what it has not drawn yet.
    if (m_windowServer && handle() && isVisible() && event->size() != event->oldSize())
        clearUntilDrawn();
    applySurface();
}

bool IslandPanel::paceFrame()
{
    // Without vsync (Xvfb, llvmpipe or the software renderer on a plain X
    // session) a move, the radius and a face's fade each asked for frames of
    // their own; a request that comes sooner than the next refresh waits for
    // it and takes in every change made meanwhile.
    const std::int64_t wait = m_pacer.wait(m_clockSinceStart.nsecsElapsed(), screen() ? screen()->refreshRate() : 0);
    if (wait == 0) {
        m_pace.stop();
        return true;
    }
    if (!m_pace.isActive())
        m_pace.start(int((wait + 999999) / 1000000));
    return false;
}

void IslandPanel::drawDeferredFrame()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

bool IslandPanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        if (!paceFrame())
            return true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        // The window takes file drops as a whole, before any item sees them.
        return handleDrag(event);
    default:
        break;
    }
    return QQuickView::event(event);
}

bool IslandPanel::isOwnShelfDrag(const QDropEvent& event) const
{
    if (event.mimeData() && event.mimeData()->hasFormat(QLatin1String(shelfItemType)))
        return true;
    for (QObject* o = event.source(); o; o = o->parent()) {
        if (o == this)
            return true;
        if (auto* item = qobject_cast<QQuickItem*>(o))
            return item->window() == this;
    }
    return false;
}

QList<QUrl> IslandPanel::fileURLs(const QDropEvent& event)
{
    QList<QUrl> files;
    const QMimeData* data = event.mimeData();
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url);
    }
    return files;
}

bool IslandPanel::handleDrag(QEvent* event)
{
    const auto end = [this] {
        if (m_drops.endFileDrop)
            m_drops.endFileDrop();
    };
    if (event->type() == QEvent::DragLeave) {
        end();
        event->accept();
        return true;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const bool refused = isOwnShelfDrag(*drop);
    const QList<QUrl> files = refused ? QList<QUrl>() : fileURLs(*drop);
    if (event->type() == QEvent::Drop) {
        if (!files.isEmpty() && m_drops.addFiles)
            m_drops.addFiles(files);
        end();
        if (files.isEmpty()) {
            drop->setDropAction(Qt::IgnoreAction);
            drop->ignore();
        } else {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        }
        return true;
    }
    // Enter and every move: the shelf opens for files, anything else is refused.
    if (files.isEmpty()) {
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
        return true;
    }
    if (m_drops.beginFileDrop)
        m_drops.beginFileDrop();
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return true;
}

} // namespace tarvio
