#include "features/system/screenlockstate.h"

#include "model/localizer.h"
#include "platform/screenlock.h"

namespace tarvio {

ScreenLockState::ScreenLockState(Clock& clock, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_host(std::move(host))
{
}

ScreenLockState::~ScreenLockState() { *m_alive = false; }

void ScreenLockState::setScreenIsLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    Q_EMIT screenIsLockedChanged();
}

void ScreenLockState::start()
{
    if (m_monitor)
        return;
    m_monitor = std::make_unique<ScreenLockMonitor>(m_host.screenLock ? m_host.screenLock() : nullptr, m_clock);
    std::weak_ptr<bool> alive = m_alive;
    m_monitor->onInitialState = [alive, this](bool locked) {
        if (!alive.lock())
            return;
        setScreenIsLocked(locked);
        m_island.layoutChanged();
    };
    m_monitor->onTransition = [alive, this](bool locked) {
        if (alive.lock())
            screenLockChanged(locked);
    };
    m_monitor->start();
}

void ScreenLockState::lockScreen()
{
    std::weak_ptr<bool> alive = m_alive;
    auto failed = [alive, this] {
        if (!alive.lock())
            return;
        IslandBanner b;
        b.title = QStringLiteral("Lock screen");
        b.detail = Localizer::translate(QStringLiteral("Allow Accessibility for this Tarvio build in System Settings."),
                                        m_island.settings().language);
        b.symbol = QStringLiteral("lock.slash");
        b.isWarning = true;
        b.preferredWidth = 480;
        m_island.showBanner(std::move(b), false);
    };
    ScreenLock* lock = m_host.screenLock();
    if (!lock)
        return failed();
    lock->lock([failed](bool ok) {
        if (!ok)
            failed();
    });
}

void ScreenLockState::screenLockChanged(bool locked)
{
    const TarvioSettings& s = m_island.settings();
    setScreenIsLocked(locked);
    if (!locked) {
        if (s.lockScreenSoundOnUnlock)
            previewScreenLockSound(false);
        if (s.lockScreenIslands)
            previewScreenLockIsland(false);
        else
            m_island.layoutChanged();
        return;
    }
    if (s.lockScreenPhotos && m_host.takeLockPhoto)
        m_host.takeLockPhoto();
    if (m_host.dismissMeetingAlert)
        m_host.dismissMeetingAlert();
    m_host.dropBanners();
    m_host.closePanel();
    m_host.closeTransientViews();
    if (s.lockScreenSoundOnLock)
        previewScreenLockSound(true);
}

void ScreenLockState::previewScreenLockIsland(bool locked)
{
    IslandBanner b;
    b.title = locked ? QStringLiteral("Mac locked") : QStringLiteral("Mac unlocked");
    b.detail = locked ? QStringLiteral("Screen locked") : QStringLiteral("Welcome back");
    b.symbol = locked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open.fill");
    b.preferredWidth = 360;
    m_island.showBanner(std::move(b), true);
}

void ScreenLockState::previewScreenLockSound(bool locked)
{
    SoundPlayer* player = m_host.sounds();
    if (!player)
        return;
    if (m_screenLockSound)
        player->stop(m_screenLockSound);
    m_screenLockSound = player->playNamed(locked ? QStringLiteral("Tink") : QStringLiteral("Pop"));
}

} // namespace tarvio
