#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// The application that owns the active window.
struct ApplicationInfo {
    QString desktopId; // desktop-entry id without ".desktop"; empty when none matches
    QString name;      // the entry's Name, else the window class; outside text
    qint64 pid = 0;    // 0 when the window does not say
    quint32 window = 0; // the active window; 0 when unknown
    // A normal window that does not skip the taskbar (not a panel, dock or
    // utility).
    bool regular = true;
    bool operator==(const ApplicationInfo&) const = default;
};

class ActiveApplication {
public:
    virtual ~ActiveApplication() = default;
    // nullopt: no active window, no window system, or no answer in time.
    virtual void current(std::function<void(std::optional<ApplicationInfo>)> done) = 0;
    // The application whose copy the clipboard holds; nullopt when no window
    // of another application owns it. Where the window system cannot say, the
    // active application stands in.
    virtual void clipboardOwner(std::function<void(std::optional<ApplicationInfo>)> done) { current(std::move(done)); }

    // Calls `changed` on the main thread with the newly active application
    // each time the active window changes, for as long as the watch is kept.
    using Watch = std::shared_ptr<void>;
    [[nodiscard]] virtual Watch watchChanges(std::function<void(std::optional<ApplicationInfo>)> changed) = 0;
    // Asks the window manager to activate the application's window.
    virtual void activate(const ApplicationInfo& app) = 0;
    // False once the application's process has ended.
    virtual bool isRunning(const ApplicationInfo& app) const = 0;
};

} // namespace tarvio
