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
    // The CLIPBOARD selection's owner window belongs to an X client; the
    // application is that client's window in _NET_CLIENT_LIST (the resource
    // id's client bits match). Our own process never counts as a source.
    void clipboardOwner(std::function<void(std::optional<ApplicationInfo>)> done) override;
    // _NET_ACTIVE_WINDOW changes on the root window.
    Watch watchChanges(std::function<void(std::optional<ApplicationInfo>)> changed) override;
    // A _NET_ACTIVE_WINDOW message from a pager (source 2), which window
    // managers honour without focus-stealing checks.
    void activate(const ApplicationInfo& app) override;
    bool isRunning(const ApplicationInfo& app) const override;

private:
    using Reply = std::function<void(std::optional<ApplicationInfo>)>;
    // Reads the window's pid, type, state and class and matches its entry.
    void describe(uint32_t window, Reply reply);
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
