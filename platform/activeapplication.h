#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// The application that owns the active window.
struct ApplicationInfo {
    QString desktopId; // desktop-entry id without ".desktop"; empty when none matches
    QString name;      // the entry's Name, else the window class; outside text
    qint64 pid = 0;    // 0 when the window does not say
    bool operator==(const ApplicationInfo&) const = default;
};

class ActiveApplication {
public:
    virtual ~ActiveApplication() = default;
    // nullopt: no active window, no window system, or no answer in time.
    virtual void current(std::function<void(std::optional<ApplicationInfo>)> done) = 0;
};

} // namespace tarvio
