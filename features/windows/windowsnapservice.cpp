#include "features/windows/windowsnapservice.h"

#include "model/geometry/notchgeometry.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/permissions.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcWindowSnap, "WindowSnap")

namespace tarvio {

WindowSnapService::WindowSnapService(IslandContext& island, Platform platform, QObject* parent)
    : QObject(parent), m_island(island), m_p(platform)
{
}

void WindowSnapService::trusted(std::function<void(bool)> then)
{
    if (!m_p.permissions)
        return then(false);
    QPointer<WindowSnapService> self(this);
    m_p.permissions->readAccessibilityTrusted([self, then = std::move(then)](bool ok) {
        if (self)
            then(ok);
    });
}

std::vector<ScreenInfo> WindowSnapService::displaysLeftToRight() const
{
    std::vector<ScreenInfo> d = m_p.screens ? m_p.screens->screens() : std::vector<ScreenInfo>{};
    std::stable_sort(d.begin(), d.end(), [](const ScreenInfo& a, const ScreenInfo& b) { return a.frame.x < b.frame.x; });
    return d;
}

void WindowSnapService::snapFocused(WindowSnapZone zone)
{
    qCInfo(lcWindowSnap) << "Keyboard window request:" << rawValue(zone);
    if (!m_island.settings().extra.windowSnapKeyboard || m_island.screenIsLocked())
        return;
    QPointer<WindowSnapService> self(this);
    trusted([self, zone](bool ok) {
        if (!ok)
            return self->fail(QString::fromLatin1(kNoTrust));
        if (!self->m_p.windows || !self->m_p.screens)
            return self->fail(QString::fromLatin1(kNoWindow));
        self->m_p.windows->activeWindow([self, zone](std::optional<ManagedWindow> target) {
            if (!self)
                return;
            if (!target)
                return self->fail(QString::fromLatin1(kNoWindow));
            const ScreenSpace space = self->m_p.screens->space();
            const ScreenRect w = space.fromQt(target->frame);
            const std::vector<ScreenInfo> d = self->displaysLeftToRight();
            std::vector<ScreenRect> frames;
            for (const ScreenInfo& s : d)
                frames.push_back(s.frame);
            const auto found = WindowSnapCoordinates::screenIndex(w, frames);
            if (!found)
                return;
            int i = *found;
            const int n = int(d.size());
            if (self->m_island.settings().extra.windowSnapRepeatDisplays && n >= 2 &&
                WindowSnapCoordinates::approximatelyEqual(w, zoneRect(zone, d[size_t(i)].visibleFrame), kTolerance))
                i = zone == WindowSnapZone::left ? (i - 1 + n) % n : (i + 1) % n;
            self->apply(*target, zone, d[size_t(i)]);
        });
    });
}

void WindowSnapService::apply(const ManagedWindow& target, WindowSnapZone zone, const ScreenInfo& screen,
                              std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    if (!m_p.windows || !m_p.screens || m_island.screenIsLocked())
        return done(false);
    const ScreenSpace space = m_p.screens->space();
    const ScreenRect r = zoneRect(zone, screen.visibleFrame);
    const QRectF wanted = space.toQt(r);
    QPointer<WindowSnapService> self(this);
    // The frame right before the attempt is what a refusal goes back to.
    m_p.windows->frame(target.id, [self, target, zone, r, wanted, done](std::optional<QRectF> before) {
        if (!self)
            return;
        if (!before)
            return done(false); // the window is gone: its program ended
        ManagedWindow restore = target;
        restore.frame = *before;
        self->m_p.windows->setFrame(target.id, wanted, [self, restore, zone, r, done](std::optional<QRectF> after) {
            if (!self)
                return;
            const ScreenSpace space = self->m_p.screens->space();
            if (after && WindowSnapCoordinates::approximatelyEqual(space.fromQt(*after), r, kTolerance)) {
                qCInfo(lcWindowSnap) << "Window layout verified:" << rawValue(zone);
                Q_EMIT self->placed(true);
                return done(true);
            }
            self->m_p.windows->restore(restore);
            self->fail(QString::fromLatin1(kRefused));
            Q_EMIT self->placed(false);
            done(false);
        });
    });
}

void WindowSnapService::fail(const QString& message)
{
    qCWarning(lcWindowSnap) << "Window arrangement unavailable:" << message;
    IslandBanner banner;
    banner.title = QStringLiteral("Window Snap");
    banner.detail = Localizer::translate(message, m_island.settings().language);
    banner.symbol = QStringLiteral("macwindow");
    banner.isWarning = true;
    m_island.showBanner(banner, false);
}

} // namespace tarvio

namespace tarvio {

// ---- The drag road ----

void WindowSnapService::sync()
{
    if (!m_island.settings().extra.windowSnap || !m_p.input || !m_p.clock || !m_p.windows || !m_p.screens)
        return stop();
    QPointer<WindowSnapService> self(this);
    trusted([self](bool ok) {
        if (!self)
            return;
        self->m_trusted = ok;
        if (!ok || !self->m_island.settings().extra.windowSnap)
            return self->stop();
        if (self->m_listener)
            return;
        InputMonitor::PointerListener l;
        l.pressed = [self](InputMonitor::Button b) {
            if (self && b == InputMonitor::Button::left)
                self->pressed();
        };
        l.moved = [self] {
            if (!self || !self->m_buttonDown)
                return;
            self->m_lastMotion = self->m_p.clock->monotonicSeconds();
            self->dragged();
        };
        l.released = [self](InputMonitor::Button b) {
            if (self && b == InputMonitor::Button::left)
                self->released();
        };
        self->m_listener = self->m_p.input->addPointerListener(std::move(l));
    });
}

void WindowSnapService::stop()
{
    m_listener.reset();
    m_dismissal.cancel();
    m_buttonDown = false;
    forgetTarget();
    hidePalette();
}

void WindowSnapService::cancelDrag()
{
    forgetTarget();
    hidePalette();
}

void WindowSnapService::forgetTarget()
{
    ++m_press;
    m_target.reset();
    m_motionless.cancel();
}

bool WindowSnapService::gate()
{
    if (m_island.settings().extra.windowSnap && m_trusted && !m_island.screenIsLocked())
        return true;
    forgetTarget();
    hidePalette();
    return false;
}

ScreenPoint WindowSnapService::pointer() const { return m_p.screens->space().pointFromQt(m_p.input->pointer()); }

void WindowSnapService::pressed()
{
    m_buttonDown = true;
    if (!gate())
        return;
    forgetTarget();
    m_lastSample = -1e9;
    hidePalette();
    // The window under the pointer is the one the title-bar drag moves.
    const std::uint64_t press = m_press;
    QPointer<WindowSnapService> self(this);
    m_p.windows->windowAt(m_p.input->pointer(), [self, press](std::optional<ManagedWindow> w) {
        if (!self || press != self->m_press)
            return;
        self->m_target = w;
        qCDebug(lcWindowSnap) << "Drag candidate captured:" << w.has_value();
        if (!w)
            return;
        self->m_lastMotion = self->m_p.clock->monotonicSeconds();
        self->m_motionless.repeat(*self->m_p.clock, kSampleSeconds, [self] {
            if (self && self->m_buttonDown &&
                self->m_p.clock->monotonicSeconds() - self->m_lastMotion >= kMotionlessSeconds)
                self->dragged();
        });
    });
}

void WindowSnapService::dragged()
{
    if (!gate())
        return;
    const double now = m_p.clock->monotonicSeconds();
    if (now - m_lastSample < kSampleSeconds)
        return;
    m_lastSample = now;
    if (!m_target)
        return;
    const std::uint64_t press = m_press;
    QPointer<WindowSnapService> self(this);
    m_p.windows->frame(m_target->id, [self, press](std::optional<QRectF> frame) {
        if (self && press == self->m_press && self->m_target && frame)
            self->sample(*frame);
    });
}

void WindowSnapService::sample(const QRectF& frame)
{
    // Moved, not resized: the origin went more than 8 points (summed) and
    // the size stayed within 4.
    const QRectF& o = m_target->frame;
    if (std::abs(frame.x() - o.x()) + std::abs(frame.y() - o.y()) <= 8 || std::abs(frame.width() - o.width()) >= 4 ||
        std::abs(frame.height() - o.height()) >= 4)
        return;
    const ScreenPoint p = pointer();
    if (m_palette) {
        const ScreenRect& f = m_palette->panel;
        const ScreenRect grown{f.x - 12, f.y - 12, f.width + 24, f.height + 24};
        if (grown.contains(p.x, p.y))
            return select(zoneAt(*m_palette, p.x, p.y));
    }
    const std::vector<ScreenInfo> screens = m_p.screens->screens();
    const auto screen = std::find_if(screens.begin(), screens.end(),
                                     [&p](const ScreenInfo& s) { return s.frame.contains(p.x, p.y); });
    if (screen == screens.end())
        return hidePalette();
    const NotchGeometry notch(*screen);
    if (!notchHotArea(screen->frame, notch.notchWidth, notch.notchHeight).contains(p.x, p.y))
        return hidePalette();
    showPalette(*screen);
    if (m_palette)
        select(zoneAt(*m_palette, p.x, p.y));
}

void WindowSnapService::released()
{
    m_buttonDown = false;
    if (!gate())
        return;
    const ScreenPoint p = pointer();
    if (m_target && m_paletteScreen && m_selected && m_palette && m_palette->panel.contains(p.x, p.y))
        apply(*m_target, *m_selected, *m_paletteScreen);
    forgetTarget();
    hidePalette();
}

void WindowSnapService::showPalette(const ScreenInfo& screen)
{
    if (m_presenting && m_paletteScreen && m_paletteScreen->displayID == screen.displayID)
        return;
    hidePalette();
    const WindowSnapDisplay d = windowSnapDisplayFor(m_island.settings().extra.windowSnapDisplays, screen.windowSnapKey);
    if (d.zones.isEmpty())
        return;
    const NotchGeometry notch(screen);
    m_palette = paletteLayout(d.zones, d.tilesPerRow, screen.frame, notch.notchWidth, notch.notchHeight);
    m_paletteScreen = screen;
    m_presenting = true;
    Q_EMIT presentingChanged();
    if (onPresentationChange)
        onPresentationChange();
    qCDebug(lcWindowSnap) << "Window layout palette presented";
    if (m_surface.show)
        m_surface.show(*m_palette, screen);
    QPointer<WindowSnapService> self(this);
    m_dismissal.start(*m_p.clock, kDismissSeconds, [self] {
        if (!self)
            return;
        self->forgetTarget();
        self->hidePalette();
    });
}

void WindowSnapService::hidePalette()
{
    m_dismissal.cancel();
    if (m_palette && m_surface.hide)
        m_surface.hide();
    m_palette.reset();
    m_paletteScreen.reset();
    select(std::nullopt);
    if (m_presenting) {
        m_presenting = false;
        Q_EMIT presentingChanged();
        if (onPresentationChange)
            onPresentationChange();
    }
}

void WindowSnapService::select(std::optional<WindowSnapZone> zone)
{
    if (zone == m_selected)
        return;
    m_selected = zone;
    Q_EMIT selectedZoneChanged();
}

} // namespace tarvio
