#pragma once

#include <functional>
#include <optional>

namespace tarvio {

struct DesktopState {
    int count = 0;
    int current = 0; // 0-based
    bool operator==(const DesktopState&) const = default;
};

// The window manager's virtual desktops.
class Desktops {
public:
    virtual ~Desktops() = default;
    // nullopt: no window manager answers.
    virtual void read(std::function<void(std::optional<DesktopState>)> done) = 0;
    // Called on the main thread when the count or the current desktop changes.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
    // Asks the window manager to show desktop `index` (0-based).
    virtual void requestDesktop(int index) = 0;
};

} // namespace tarvio
