#pragma once

#include "features/system/batterystatus.h"
#include "platform/clock.h"
#include "platform/screens.h"
#include "platform/windowserver.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QVariantMap>
#include <array>
#include <memory>
#include <vector>

class QQuickView;
class QQuickWindow;

namespace tarvio {

// What the glow draws, decided before any window exists.
struct ScreenGlowLook {
    double thickness = 20;      // of each edge band, in points
    double cornerRadius = 18;   // the glow follows rounded display corners
    double restingOpacity = 0;  // what remains when no pulse runs
    double displaySeconds = 2.2;
    bool pulse = true;
};

// One segment of the pulse: from the previous value to `to`.
struct ScreenGlowPulseStep {
    double to = 0;
    int durationMs = 0;
    std::array<double, 4> bezier{}; // control points of a cubic from (0,0) to (1,1)
};

// A colour stop of every band, measured from the screen edge inwards.
struct ScreenGlowStop {
    double position = 0;
    double alpha = 0;
};

double screenGlowBandThickness(double screenHeight);
ScreenGlowLook screenGlowLook(double screenHeight, bool reduceMotion);
QColor screenGlowColor(BatteryScreenGlowPolicy::Tone tone);
const std::vector<ScreenGlowPulseStep>& screenGlowPulse();
const std::vector<ScreenGlowStop>& screenGlowStops();
// The band along the edges of a window of `size` device pixels, corners
// rounded: the window's visible outline where there is no compositor.
std::vector<QRect> screenGlowBandRegion(QSize size, double thickness, double cornerRadius);
// The properties the glow's view receives.
QVariantMap screenGlowProperties(const ScreenGlowLook& look, BatteryScreenGlowPolicy::Tone tone);

// The battery glow along the edges of one screen. Idle it holds no window;
// show() builds a click-through, focus-less window over the whole screen and
// the glow removes itself after its display time.
class ScreenEdgeGlow final : public QObject {
    Q_OBJECT
public:
    ScreenEdgeGlow(Clock& clock, WindowServer* windowServer, QObject* parent = nullptr);
    ~ScreenEdgeGlow() override;

    // Replaces any glow that is showing.
    void show(const ScreenInfo& screen, BatteryScreenGlowPolicy::Tone tone, bool reduceMotion);
    // Removes the glow at once; safe at any time.
    void stop();

    // The glow's window while one shows, else null.
    QQuickWindow* window() const;

private:
    Clock& m_clock;
    WindowServer* m_windowServer;
    std::unique_ptr<QQuickView> m_panel;
    ClockTask m_dismissal;
};

} // namespace tarvio
