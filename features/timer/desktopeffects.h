#pragma once

#include "model/extrapreferences.h"
#include "platform/clock.h"
#include "platform/inputmonitor.h"
#include "platform/screens.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tarvio {

// What the pointer overlay draws: the pointer's halo, its trail, the
// click ripples and the spotlight, in the overlay's own screen-space
// coordinates (origin bottom left).
struct PointerDecoration {
    struct Mark {
        ScreenPoint point;
        double time = 0; // monotonic seconds
    };
    ScreenPoint pointer;
    std::vector<Mark> trail;  // oldest first
    std::vector<Mark> clicks; // oldest first, at most 8
    ExtraPreferences preferences;
    bool spotlight = false;
    QColor color = QColor(0x0a, 0x84, 0xff);

    // Drops what has aged out: trail entries past 0.5 s, clicks past 0.55 s.
    void age(double now);
    void addClick(ScreenPoint point, double now);
    // Paints into a painter whose device is `height` points tall (y down).
    void paint(QPainter& p, double height, double now) const;
    static double trailDiameter(const QString& trail) { return trail == QLatin1String("Dots") ? 5 : 9; }
};

// The pointer effects are wanted at all.
bool pointerEffectsOn(const ExtraPreferences& e);
bool effectsWanted(const ExtraPreferences& e);
// "Control" and "Option" both down, whatever else is held.
bool spotlightHeld(bool spotlightOn, std::uint32_t modifierFlags);
QColor pointerColor(const QString& name, const QColor& accent);

// The desktop companion's walk along the bottom of the work area.
struct PetWalk {
    double position = 0;  // from the work area's left edge
    double direction = 1; // +1 right, -1 left
    void step(double dt, double speed, bool reduceMotion, double areaWidth, double petWidth);
};
QSizeF petSize(double scale);
QString petSignature(const QString& character, bool reduceMotion, double scale);

// A transparent window over the screen that never takes a click or the
// focus; the overlay and the companion are one each.
class EffectWindow {
public:
    virtual ~EffectWindow() = default;
    // Screen-space frame; raises the window.
    virtual void showAt(const ScreenRect& frame) = 0;
    virtual void hide() = 0;
    virtual bool shown() const = 0;
    virtual void redraw() = 0;
};

// Pointer effects and the desktop companion, on one 30 Hz tick.
class DesktopEffects {
public:
    struct Host {
        std::function<ExtraPreferences()> extra;
        std::function<bool()> reduceMotion;
        std::function<std::uint32_t()> displayID;
        std::function<QColor()> accent;
        std::function<bool()> screenLocked;
        // Whether a compositing manager runs: without one no overlay is shown.
        std::function<bool()> compositing;
        // Modifier flags now, in the masks of the modifier taps.
        std::function<std::uint32_t()> modifiers;
        // The two windows, made on first use.
        std::function<std::unique_ptr<EffectWindow>(PointerDecoration&)> makeOverlay;
        std::function<std::unique_ptr<EffectWindow>(const QString& character)> makePet;
    };
    DesktopEffects(Clock& clock, InputMonitor& input, Screens& screens, Host host);
    ~DesktopEffects();

    void sync();
    void stop();
    void frame();
    // A left or right press anywhere, from the shell's input monitor.
    void click();

    bool running() const { return m_timer != 0; }
    bool pointerUnavailable() const { return m_pointerUnavailable; }
    const PointerDecoration& decoration() const { return m_decoration; }
    const PetWalk& walk() const { return m_walk; }
    const QString& petSignatureNow() const { return m_petSignature; }
    EffectWindow* overlay() const { return m_overlay.get(); }
    EffectWindow* pet() const { return m_pet.get(); }

private:
    std::optional<ScreenInfo> pointerScreen(ScreenPoint p) const;
    void companion(double dt, const ExtraPreferences& e);

    Clock& m_clock;
    InputMonitor& m_input;
    Screens& m_screens;
    Host m_host;
    PointerDecoration m_decoration;
    std::unique_ptr<EffectWindow> m_overlay;
    ScreenRect m_overlayFrame;
    std::unique_ptr<EffectWindow> m_pet;
    Clock::TimerId m_timer = 0;
    double m_lastFrame = 0;
    PetWalk m_walk;
    QString m_petSignature;
    std::optional<ScreenPoint> m_previousPoint;
    bool m_pointerUnavailable = false;
};

} // namespace tarvio
