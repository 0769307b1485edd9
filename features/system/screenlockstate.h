#pragma once

#include "model/islandcontext.h"
#include "model/islandbanner.h"
#include "model/tarviosettings.h"
#include "platform/soundplayer.h"

#include <functional>
#include <memory>

namespace tarvio {

class ScreenLock;

// Locking the screen on request and the island's reaction to the session
// locking and unlocking.
class ScreenLockState {
public:
    struct Host {
        std::function<ScreenLock*()> screenLock;
        std::function<SoundPlayer*()> sounds;
        std::function<void(bool)> setScreenIsLocked;
        std::function<void()> takeLockPhoto;
        std::function<void()> dismissMeetingAlert; // without giving the focus back
        std::function<void()> dropBanners;         // the one on screen and every waiting one
        std::function<void()> closePanel;          // panel, close animation and palette
        std::function<void()> closeTransientViews; // previews, level displays, transient hold
    };

    explicit ScreenLockState(IslandContext& island, Host host) : m_island(island), m_host(std::move(host)) {}
    ~ScreenLockState();

    // Counts as done only on a good reply; anything else shows the
    // lock-failed banner.
    void lockScreen();
    void screenLockChanged(bool locked);
    void previewScreenLockIsland(bool locked);
    void previewScreenLockSound(bool locked);

private:
    IslandContext& m_island;
    Host m_host;
    SoundPlayer::SoundId m_screenLockSound = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
