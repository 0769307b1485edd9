#pragma once

#include <QRect>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarvio {

// One on-screen window of any client, in window-server space (device
// pixels, y down from the primary's top left).
struct ListedWindow {
    std::int32_t owner = 0; // process id, 0 when unknown
    int layer = 0;          // 0 ordinary, 101 pop-up menus
    double alpha = 1;
    QRect bounds;
    bool fullscreen = false;
    bool operator==(const ListedWindow&) const = default;
};

// The stacking list. capture() may run on any thread (one at a time).
class WindowList {
public:
    struct Capture {
        std::vector<ListedWindow> windows;
        // Moves on whenever the list is read anew; 0 for a list that keeps none.
        std::uint64_t version = 0;
    };

    virtual ~WindowList() = default;
    // Front to back.
    virtual std::vector<ListedWindow> capture() = 0;
    virtual Capture versionedCapture() { return {capture(), 0}; }
    // Cheap and never blocking, for the main thread: true when a capture now
    // would answer the list of `version` without asking the window server.
    // False when it would not, or cannot tell (a capture is running).
    virtual bool unchangedSince(std::uint64_t version)
    {
        (void)version;
        return false;
    }
    // Once, on the main thread: calls `changed` there whenever the list may
    // have changed since it was last read, for as long as the list lives.
    // False when the list cannot tell; whoever follows it must then look
    // again now and then.
    virtual bool watchChanges(std::function<void()> changed)
    {
        (void)changed;
        return false;
    }
};

} // namespace tarvio
