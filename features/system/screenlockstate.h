#pragma once

#include "features/system/screenlockmonitor.h"
#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/soundplayer.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tarvio {

class ScreenLock;

// Whether the session is locked, locking the screen on request and the
// island's reaction to the session locking and unlocking.
class ScreenLockState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool screenIsLocked READ screenIsLocked NOTIFY screenIsLockedChanged)

public:
    struct Host {
        std::function<ScreenLock*()> screenLock;
        std::function<SoundPlayer*()> sounds;
        std::function<void()> takeLockPhoto;
        std::function<void()> dismissMeetingAlert; // without giving the focus back
        std::function<void()> dropBanners;         // the one on screen and every waiting one
        std::function<void()> closePanel;          // panel, close animation and palette
        std::function<void()> closeTransientViews; // previews, level displays, transient hold
    };

    ScreenLockState(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);
    ~ScreenLockState() override;

    bool screenIsLocked() const { return m_locked; }
    void setScreenIsLocked(bool locked);
    // Watches the session: the first state is published as it is, later
    // ones are transitions.
    void start();

    // Counts as done only on a good reply; anything else shows the
    // lock-failed banner.
    void lockScreen();
    void screenLockChanged(bool locked);
    // The session's notices: the state is read again at once.
    void sessionNoticed()
    {
        if (m_monitor)
            m_monitor->sampleNow();
    }
    void previewScreenLockIsland(bool locked);
    void previewScreenLockSound(bool locked);

Q_SIGNALS:
    void screenIsLockedChanged();

private:
    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    bool m_locked = false;
    std::unique_ptr<ScreenLockMonitor> m_monitor;
    SoundPlayer::SoundId m_screenLockSound = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
