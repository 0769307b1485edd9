#pragma once

#include <QString>

namespace tarvio::morph {

// The slide-to-unlock control: a 40-point knob in a 46-point capsule. A drag
// must begin in the start zone; released at 84 % of the travel or more it
// unlocks, else the knob springs back.
class UnlockSlider {
public:
    static constexpr double height = 46;
    static constexpr double knobSize = 40;
    static constexpr double knobInset = 3;
    static constexpr double startZone = 54;
    static constexpr double unlockFraction = 0.84;
    static constexpr double openLockFraction = 0.8;
    static constexpr double minimumDistance = 4;

    static double travel(double width);
    double progress(double width) const;
    double offset() const { return m_offset; }
    bool dragging() const { return m_dragging; }

    // Pointer down at `startX` in the slider's coordinates.
    void press(double startX);
    // The pointer moved by (dx, dy) since the press; ignored until it has
    // moved the minimum distance, and for the whole drag when it began
    // outside the start zone.
    void move(double dx, double dy, double width);
    enum class Release { unlock, snapBack };
    Release release(double width);

    // The spring back after a short release: the offset at `seconds` since
    // it began; `reduceMotion` jumps at once.
    void beginSnapBack(bool reduceMotion);
    // True while the knob is still on its way back.
    bool advanceSnapBack(double seconds);
    bool snappingBack() const { return m_snapFrom > 0; }

    // Looks of the parts, from the progress p.
    static QString knobSymbol(double progress);
    static double labelOpacity(double progress);
    double fillWidth() const { return m_offset + 44; }
    static QString accessibilityValue(double progress);

private:
    double m_offset = 0;
    bool m_dragging = false;
    bool m_pressed = false;
    bool m_began = false; // moved past the minimum distance
    double m_startX = 0;
    double m_snapFrom = 0;
};

// A damped spring from 0 to 1 with the given response (seconds) and damping
// fraction, at time t; 1 once settled.
double springProgress(double response, double damping, double t);
// When the spring has come within 0.1 % of its target for good.
double springSettleTime(double response, double damping);

} // namespace tarvio::morph
