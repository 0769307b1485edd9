#pragma once

#include "platform/activeapplication.h"
#include "platform/clock.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

namespace tarvio {

class XcbClient;

// The window named by EWMH _NET_ACTIVE_WINDOW, matched to its desktop entry
// by _GTK_APPLICATION_ID and WM_CLASS.
class X11ActiveApplication final : public ActiveApplication {
public:
    // `applicationDirs`: where desktop entries live (the XDG folders by default).
    explicit X11ActiveApplication(Clock& clock, QStringList applicationDirs = {});
    ~X11ActiveApplication() override;
    void current(std::function<void(std::optional<ApplicationInfo>)> done) override;
    // _NET_ACTIVE_WINDOW changes on the root window.
    Watch watchChanges(std::function<void(std::optional<ApplicationInfo>)> changed) override;
    // A _NET_ACTIVE_WINDOW message from a pager (source 2), which window
    // managers honour without focus-stealing checks.
    void activate(const ApplicationInfo& app) override;
    bool isRunning(const ApplicationInfo& app) const override;

private:
    Clock& m_clock;
    QStringList m_dirs;
    QObject m_owner;
    std::unique_ptr<XcbClient> m_x;
    // Window names already matched (matching reads the entry folders).
    std::shared_ptr<std::map<QStringList, std::pair<QString, QString>>> m_cache;
    std::vector<std::weak_ptr<std::function<void(std::optional<ApplicationInfo>)>>> m_watches;
    int m_handler = 0;
};

} // namespace tarvio
