#include "features/timer/desktopeffects.h"

#include <QLocale>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace tarvio {

namespace {

constexpr std::uint32_t controlMask = 0x40000;
constexpr std::uint32_t optionMask = 0x80000;

QColor alpha(QColor c, double a)
{
    c.setAlphaF(std::clamp(a, 0.0, 1.0));
    return c;
}

} // namespace

void PointerDecoration::age(double now)
{
    const auto old = [now](double limit) { return [now, limit](const Mark& m) { return now - m.time > limit; }; };
    std::erase_if(trail, old(0.5));
    std::erase_if(clicks, old(0.55));
}

void PointerDecoration::addClick(ScreenPoint point, double now)
{
    clicks.push_back({point, now});
    if (clicks.size() > 8)
        clicks.erase(clicks.begin(), clicks.end() - 8);
}

void PointerDecoration::paint(QPainter& p, double height, double now) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const auto at = [height](ScreenPoint s) { return QPointF(s.x, height - s.y); };
    const QPointF c = at(pointer);
    if (spotlight) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRect(p.window());
        path.addEllipse(c, 115, 115);
        p.fillPath(path, QColor(0, 0, 0, 153));
    }
    if (preferences.pointerHalo) {
        p.setPen(QPen(alpha(color, 0.6), 1.5));
        p.setBrush(alpha(color, 0.15));
        p.drawEllipse(c, 24, 24);
    }
    const double d = trailDiameter(preferences.pointerTrail);
    p.setPen(Qt::NoPen);
    for (const Mark& m : trail) {
        p.setBrush(alpha(color, std::max(0.0, 1 - 2 * (now - m.time)) * 0.5));
        p.drawEllipse(at(m.point), d / 2, d / 2);
    }
    p.setBrush(Qt::NoBrush);
    for (const Mark& m : clicks) {
        const double f = std::min((now - m.time) / 0.55, 1.0);
        const double r = 9 + 35 * f;
        if (f >= 1)
            continue;
        p.setPen(QPen(alpha(color, (1 - f) * 0.8), (1 - f) * 2.5));
        p.drawEllipse(at(m.point), r, r);
    }
}

bool pointerEffectsOn(const ExtraPreferences& e)
{
    return e.pointerHalo || e.pointerRipple || e.pointerSpotlight || e.pointerTrail != QLatin1String("Off");
}

bool effectsWanted(const ExtraPreferences& e) { return e.desktopPet || pointerEffectsOn(e); }

bool spotlightHeld(bool on, std::uint32_t flags)
{
    return on && (flags & controlMask) && (flags & optionMask);
}

QColor pointerColor(const QString& name, const QColor& accent)
{
    if (name == QLatin1String("Green"))
        return QColor(0x30, 0xd1, 0x58);
    if (name == QLatin1String("Pink"))
        return QColor(0xff, 0x37, 0x5f);
    if (name == QLatin1String("White"))
        return Qt::white;
    return accent;
}

void PetWalk::step(double dt, double speed, bool reduceMotion, double areaWidth, double petWidth)
{
    const double maxX = std::max(areaWidth - petWidth, 1.0);
    if (!reduceMotion) {
        // A long gap (sleep, a stalled loop) moves no more than a tenth of a second's worth.
        const double stride = dt < 0.1 ? std::max(dt, 0.0) * 32 : 3.2;
        position += stride * speed * direction;
    }
    if (position > maxX) {
        position = maxX;
        direction = -1;
    } else if (position < 0) {
        position = 0;
        direction = 1;
    }
}

QSizeF petSize(double scale) { return {78 * scale, 94 * scale}; }

QString petSignature(const QString& character, bool reduceMotion, double scale)
{
    // The shortest decimal text, whole numbers with ".0".
    QString number = QString::number(scale, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(scale) && !number.contains(u'.') && !number.contains(u'e'))
        number += QStringLiteral(".0");
    return character + u'-' + (reduceMotion ? QStringLiteral("true") : QStringLiteral("false")) + u'-' + number;
}

DesktopEffects::DesktopEffects(Clock& clock, InputMonitor& input, Screens& screens, Host host)
    : m_clock(clock), m_input(input), m_screens(screens), m_host(std::move(host))
{
}

DesktopEffects::~DesktopEffects() { stop(); }

void DesktopEffects::sync()
{
    if (!effectsWanted(m_host.extra())) {
        stop();
        return;
    }
    if (!m_timer) {
        m_timer = m_clock.every(1.0 / 30, [this] { frame(); });
        m_lastFrame = m_clock.monotonicSeconds();
    }
    frame();
}

void DesktopEffects::stop()
{
    if (m_timer) {
        m_clock.cancel(m_timer);
        m_timer = 0;
    }
    m_overlay.reset();
    m_pet.reset();
    m_decoration.trail.clear();
    m_decoration.clicks.clear();
    m_petSignature.clear();
    m_previousPoint.reset();
}

std::optional<ScreenInfo> DesktopEffects::pointerScreen(ScreenPoint p) const
{
    const auto all = m_screens.screens();
    if (all.empty())
        return std::nullopt;
    for (const ScreenInfo& s : all)
        if (s.frame.contains(p.x, p.y))
            return s;
    return all.front();
}

void DesktopEffects::frame()
{
    const ExtraPreferences e = m_host.extra();
    const double now = m_clock.monotonicSeconds();
    const double dt = now - m_lastFrame;
    m_lastFrame = now;
    if (m_host.screenLocked()) {
        if (m_overlay)
            m_overlay->hide();
        if (m_pet)
            m_pet->hide();
        return;
    }
    const bool reduce = m_host.reduceMotion();
    const ScreenPoint pointer = m_screens.space().pointFromQt(m_input.pointer());
    const auto screen = pointerScreen(pointer);
    if (screen && pointerEffectsOn(e)) {
        m_pointerUnavailable = !m_host.compositing();
        // Without a compositor the window would be an opaque sheet over the desktop.
        if (m_pointerUnavailable) {
            if (m_overlay)
                m_overlay->hide();
        } else {
            if (!m_overlay || !(m_overlayFrame == screen->frame)) {
                if (m_overlay)
                    m_overlay->hide();
                m_overlay = m_host.makeOverlay(m_decoration);
                m_overlayFrame = screen->frame;
                m_decoration.trail.clear();
                m_decoration.clicks.clear();
                m_previousPoint.reset();
            }
            PointerDecoration& d = m_decoration;
            d.pointer = {pointer.x - m_overlayFrame.x, pointer.y - m_overlayFrame.y};
            d.preferences = e;
            d.spotlight = spotlightHeld(e.pointerSpotlight, m_host.modifiers());
            d.color = pointerColor(e.pointerColor, m_host.accent());
            if (!reduce && e.pointerTrail != QLatin1String("Off") && (!m_previousPoint || !(*m_previousPoint == d.pointer))) {
                d.trail.push_back({d.pointer, now});
                m_previousPoint = d.pointer;
            }
            d.age(now);
            if (reduce) {
                d.trail.clear();
                d.clicks.clear();
            }
            if (m_overlay) {
                m_overlay->showAt(m_overlayFrame);
                m_overlay->redraw();
            }
        }
    } else if (m_overlay) {
        m_overlay->hide();
    }
    if (e.desktopPet)
        companion(dt, e);
    else if (m_pet)
        m_pet->hide();
}

void DesktopEffects::companion(double dt, const ExtraPreferences& e)
{
    const auto all = m_screens.screens();
    if (all.empty()) {
        if (m_pet)
            m_pet->hide();
        return;
    }
    ScreenInfo display = all.front();
    for (const ScreenInfo& s : all)
        if (s.displayID == m_host.displayID()) {
            display = s;
            break;
        }
    const bool reduce = m_host.reduceMotion();
    const QSizeF size = petSize(e.petScale);
    const QString signature = petSignature(e.petCharacter, reduce, e.petScale);
    if (!m_pet || m_petSignature != signature) {
        if (m_pet)
            m_pet->hide();
        m_pet = m_host.makePet(e.petCharacter);
        m_petSignature = signature;
    }
    m_walk.step(dt, e.petSpeed, reduce, display.visibleFrame.width, size.width());
    if (m_pet) {
        m_pet->showAt({display.visibleFrame.x + m_walk.position, display.visibleFrame.y + 2, size.width(), size.height()});
        m_pet->redraw();
    }
}

void DesktopEffects::click()
{
    const ExtraPreferences e = m_host.extra();
    if (!e.pointerRipple || m_host.reduceMotion() || !m_overlay || m_host.screenLocked())
        return;
    const ScreenPoint p = m_screens.space().pointFromQt(m_input.pointer());
    m_decoration.addClick({p.x - m_overlayFrame.x, p.y - m_overlayFrame.y}, m_clock.monotonicSeconds());
}

} // namespace tarvio
