#pragma once

#include "platform/screenrect.h"
#include "platform/windowlist.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tarvio {

// One picture of the on-screen windows, front to back. Bounds are in
// window-server space (y down from the primary's top left).
struct WindowVisibilitySnapshot {
    struct Window {
        std::int32_t owner = 0;
        int layer = 0; // 0 normal, 101 pop-up menus
        double alpha = 1;
        ScreenRect bounds;
        bool operator==(const Window&) const = default;
    };
    std::vector<Window> windows;

    struct NormalWindow {
        std::int32_t owner = 0;
        ScreenRect bounds;
        bool operator==(const NormalWindow&) const = default;
    };
    std::vector<NormalWindow> normalWindows() const;
    bool menuOverlaps(const ScreenRect& rect, std::int32_t ownPid, int menuLayer) const;
    bool operator==(const WindowVisibilitySnapshot&) const = default;
};

// Captures the window list in the background, at most one capture in flight
// and at most one start per interval; a capture that predates an
// invalidation is dropped and replaced by a fresh one.
class WindowVisibilitySampler {
public:
    using Done = std::function<void(WindowVisibilitySnapshot)>;
    // Starts a capture; `done` must be called on the main thread (or not at all
    // once cancelled).
    using Read = std::function<void(Done)>;

    WindowVisibilitySampler(double interval, Read read, std::function<double()> now);
    // Captures `list` on the thread pool, bounds divided by devicePixelRatio()
    // (read on the main thread). While the list answers that it is unchanged
    // since the snapshot's capture, at the same ratio, a request keeps the
    // snapshot and starts nothing. A null list gives empty snapshots.
    WindowVisibilitySampler(double interval, std::shared_ptr<WindowList> list,
                            std::function<double()> devicePixelRatio, std::function<double()> now);
    ~WindowVisibilitySampler();

    // `now` in monotonic seconds. True when a capture was started.
    bool request(double now, std::function<void()> onUpdate);
    void invalidate();
    void cancel();
    const WindowVisibilitySnapshot& snapshot() const { return m_snapshot; }
    bool capturing() const { return m_inFlight != nullptr; }
    // When the next capture may start (monotonic seconds).
    double nextStart() const { return m_lastStarted + m_interval; }

private:
    struct Flight {
        bool cancelled = false;
    };
    // What a snapshot was captured from; version 0 never counts as unchanged.
    struct Source {
        std::uint64_t version = 0;
        double devicePixelRatio = 1;
    };
    using Finish = std::function<void(WindowVisibilitySnapshot, Source)>;
    void start(Finish finish);
    double ratio() const;
    bool unchanged() const;

    WindowVisibilitySnapshot m_snapshot;
    Source m_source;
    std::shared_ptr<Flight> m_inFlight;
    double m_lastStarted = -1e300;
    std::uint64_t m_generation = 0;
    double m_interval;
    Read m_read;
    std::shared_ptr<WindowList> m_list;
    std::function<double()> m_devicePixelRatio;
    std::shared_ptr<WindowVisibilitySampler*> m_self;
    std::function<double()> m_now;
};

} // namespace tarvio
