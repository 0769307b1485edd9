#pragma once

#include "model/islandcontext.h"
#include "model/windowsnap.h"
#include "platform/clock.h"
#include "platform/inputmonitor.h"
#include "platform/screens.h"
#include "platform/windowmanager.h"

#include <QObject>
#include <functional>
#include <optional>

namespace tarvio {

class Permissions;

// Arranging other programs' windows into zones: the keyboard road, the
// drag to the notch with its palette, the placement with its check and
// put-back, and the warnings. Main thread.
class WindowSnapService : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool presenting READ presenting NOTIFY presentingChanged)
    // The raw value of the tile under the pointer, empty for none.
    Q_PROPERTY(QString selectedZone READ selectedZoneName NOTIFY selectedZoneChanged)

public:
    struct Platform {
        WindowManager* windows = nullptr;
        Screens* screens = nullptr;
        Permissions* permissions = nullptr; // null: never trusted
        // The drag road; without them only the keyboard road works.
        InputMonitor* input = nullptr;
        Clock* clock = nullptr;
    };

    // Where the palette is drawn; set by the views.
    struct PaletteSurface {
        std::function<void(const PaletteLayout& layout, const ScreenInfo& screen)> show;
        std::function<void()> hide;
    };
    static constexpr double kSampleSeconds = 0.045;
    static constexpr double kDismissSeconds = 30;
    // A held button with no motion event for this long is sampled on a
    // timer: a warped pointer (scripts, some remote desktops) moves the
    // dragged window without sending any.
    static constexpr double kMotionlessSeconds = 0.1;

    static constexpr double kTolerance = 4.0;
    static inline const char* const kNoTrust = "Allow Accessibility in Permissions to arrange windows.";
    static inline const char* const kNoWindow = "The frontmost app has no movable window.";
    static inline const char* const kRefused = "This app limits its window size or position.";

    WindowSnapService(IslandContext& island, Platform platform, QObject* parent = nullptr);

    // The snapping hot keys: the active window into `zone`, on to the next
    // display when it already fills it there and the settings ask so.
    void snapFocused(WindowSnapZone zone);
    // Puts `target` into `zone` of `screen`, checks it took the frame within
    // 4 points and otherwise puts it back and warns. `done` gets whether it
    // was placed (false too when it stopped silently).
    void apply(const ManagedWindow& target, WindowSnapZone zone, const ScreenInfo& screen,
               std::function<void(bool)> done = {});

    // The displays ordered left to right (stable for equal x).
    std::vector<ScreenInfo> displaysLeftToRight() const;

    // The drag road: on while the setting is on and the grant holds.
    void sync();
    // Off, forgetting the dragged window and the palette.
    void stop();
    // Forgets the dragged window and hides the palette; stays on.
    void cancelDrag();
    bool dragRoadOn() const { return bool(m_listener); }

    bool presenting() const { return m_presenting; }
    std::optional<WindowSnapZone> selectedZone() const { return m_selected; }
    QString selectedZoneName() const { return m_selected ? rawValue(*m_selected) : QString(); }
    const std::optional<PaletteLayout>& palette() const { return m_palette; }
    void setPaletteSurface(PaletteSurface surface) { m_surface = std::move(surface); }
    // Called after every change of presenting.
    std::function<void()> onPresentationChange;

Q_SIGNALS:
    // After each placement attempt that got as far as the window manager.
    void placed(bool ok);
    void presentingChanged();
    void selectedZoneChanged();

private:
    void fail(const QString& message);
    void trusted(std::function<void(bool)> then);
    bool gate();
    void pressed();
    void dragged();
    void released();
    void forgetTarget();
    void sample(const QRectF& frame);
    void showPalette(const ScreenInfo& screen);
    void hidePalette();
    void select(std::optional<WindowSnapZone> zone);
    ScreenPoint pointer() const;

    IslandContext& m_island;
    Platform m_p;
    PaletteSurface m_surface;
    InputMonitor::ListenerToken m_listener;
    bool m_trusted = false;
    bool m_buttonDown = false;
    std::uint64_t m_press = 0; // which mouse-down a target answer belongs to
    std::optional<ManagedWindow> m_target;
    double m_lastSample = -1e9;
    double m_lastMotion = -1e9;
    ClockTask m_motionless;
    bool m_presenting = false;
    std::optional<WindowSnapZone> m_selected;
    std::optional<PaletteLayout> m_palette;
    std::optional<ScreenInfo> m_paletteScreen;
    ClockTask m_dismissal;
};

} // namespace tarvio
