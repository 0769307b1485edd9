#pragma once

#include "platform/activeapplication.h"
#include "platform/clock.h"

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>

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

private:
    Clock& m_clock;
    QStringList m_dirs;
    QObject m_owner;
    std::unique_ptr<XcbClient> m_x;
    // Window names already matched (matching reads the entry folders).
    std::shared_ptr<std::map<QStringList, std::pair<QString, QString>>> m_cache;
};

} // namespace tarvio
