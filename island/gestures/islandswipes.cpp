#include "island/gestures/islandswipes.h"

#include "features/windows/spacesservice.h"
#include "island/state/appmodel.h"

#include <QPointer>
#include <QWheelEvent>

namespace tarvio {

IslandSwipes::IslandSwipes(AppModel& model, SpacesService* spaces, ScrollMonitor* global, Hooks hooks,
                           QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_spaces(spaces)
    , m_global(global)
    , m_hooks(std::move(hooks))
{
}

IslandSwipes::~IslandSwipes() { remove(); }

void IslandSwipes::install(QObject* window)
{
    if (installed() || !window)
        return;
    m_window = window;
    m_active = true;
    window->installEventFilter(this);
    if (m_global) {
        QPointer<IslandSwipes> self(this);
        m_global->setOnScroll([self](const ScrollMonitor::Scroll& s) {
            if (!self)
                return;
            // Over the surface the island window gets the same scroll as
            // its own wheel event; counted once, there.
            const ScreenPoint p = self->m_hooks.pointer ? self->m_hooks.pointer() : ScreenPoint{};
            if (self->m_hooks.surface && self->m_hooks.surface().contains(p.x, p.y))
                return;
            ScrollSample sample;
            sample.dx = s.dx;
            sample.dy = s.dy;
            sample.precise = s.touchpad;
            sample.naturalScrolling = s.naturalScrolling;
            sample.time = self->m_hooks.now ? self->m_hooks.now() : 0;
            self->handle(sample);
        });
        m_global->start();
    }
}

void IslandSwipes::remove()
{
    if (!installed())
        return;
    m_active = false;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
    if (m_global) {
        m_global->stop();
        m_global->setOnScroll(nullptr);
    }
    m_recognizer.reset();
}

SwipeContext IslandSwipes::context() const
{
    const AppModel& m = m_model;
    const ScreenPoint p = m_hooks.pointer ? m_hooks.pointer() : ScreenPoint{};
    SwipeContext c;
    c.bannerShown = m.banner().has_value();
    // The surface, not the window: while the island changes shape the
    // window is a larger transparent canvas.
    c.pointerOverSurface = m_hooks.surface && m_hooks.surface().contains(p.x, p.y);
    c.swipeToOpen = m.settings().swipeToOpen;
    c.pointerInNotch = IslandSwipeRecognizer::notchZone(m.notchGeometry()).contains(p.x, p.y);
    c.onboardingOpen = m.onboardingOpen();
    c.levelHUD = m.levelDisplayShowing();
    c.isExpanded = m.isExpanded();
    c.hasLiveActivity = m.hasLiveActivity();
    c.hasMusicSource = m.liveActivityInputs().musicHasSource;
    return c;
}

bool IslandSwipes::handle(const ScrollSample& sample)
{
    const SwipeResult r = m_recognizer.handle(sample, context());
    perform(r.action);
    return r.handled;
}

void IslandSwipes::perform(SwipeAction action)
{
    switch (action) {
    case SwipeAction::none:
        return;
    case SwipeAction::dismissBanner:
        m_model.dismissBanner();
        return;
    case SwipeAction::toggleExpanded:
        m_model.toggleExpanded(std::nullopt);
        return;
    case SwipeAction::nextTrack:
        if (m_hooks.musicCommand)
            m_hooks.musicCommand(QStringLiteral("next track"));
        return;
    case SwipeAction::previousTrack:
        if (m_hooks.musicCommand)
            m_hooks.musicCommand(QStringLiteral("previous track"));
        return;
    case SwipeAction::nextSpace:
    case SwipeAction::previousSpace: {
        if (!m_spaces)
            return;
        const int offset = action == SwipeAction::nextSpace ? 1 : -1;
        SpacesService* spaces = m_spaces;
        QPointer<IslandSwipes> self(this);
        spaces->refresh(true, [self, spaces, offset](std::optional<ManagedSpacesDisplay> display) {
            if (!self || !display)
                return;
            if (const auto next = display->neighbor(offset))
                spaces->move(next->id, display->id);
        });
        return;
    }
    }
}

ScrollSample IslandSwipes::sampleFrom(const QWheelEvent& e, const ScrollMonitor* devices, double now)
{
    ScrollSample s;
    const QPointingDevice* device = e.pointingDevice();
    const bool touchpad = device && device->type() == QInputDevice::DeviceType::TouchPad;
    s.precise = touchpad || !e.pixelDelta().isNull();
    // An angle step of 120 is one wheel step of 15 points.
    const QPointF d = !e.pixelDelta().isNull() ? QPointF(e.pixelDelta()) : QPointF(e.angleDelta()) / 8.0;
    s.dx = d.x();
    s.dy = d.y();
    s.naturalScrolling = e.inverted() || (devices && device && devices->naturalScrolling(device->systemId()));
    switch (e.phase()) {
    case Qt::ScrollBegin:
        s.phase = ScrollSample::Phase::began;
        break;
    case Qt::ScrollUpdate:
    case Qt::ScrollMomentum:
        s.phase = ScrollSample::Phase::changed;
        break;
    case Qt::ScrollEnd:
        s.phase = ScrollSample::Phase::ended;
        break;
    case Qt::NoScrollPhase:
        break;
    }
    s.time = now;
    return s;
}

bool IslandSwipes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::Wheel)
        return false;
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    return handle(sampleFrom(wheel, m_global, m_hooks.now ? m_hooks.now() : 0));
}

} // namespace tarvio
