#include "features/system/systemalerts.h"

#include "model/localizer.h"
#include "features/windows/spacesservice.h"

namespace tarvio {

SystemAlerts::SystemAlerts(Clock& clock, IslandContext& island, Host host) : m_clock(clock), m_island(island), m_host(std::move(host)) {}

SystemAlerts::~SystemAlerts() { *m_alive = false; }

QString SystemAlerts::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

void SystemAlerts::previewCameraAlert()
{
    m_island.playAlertSound(AlertSoundCategory::everythingElse, true);
    const QString name = m_host.cameraDeviceName();
    IslandBanner b;
    b.title = QStringLiteral("Camera in use");
    b.detail = name.isEmpty() ? translate(QStringLiteral("Camera")) : name;
    b.symbol = QLatin1String(IslandBanner::cameraSymbol);
    b.isWarning = true;
    b.preferredWidth = 380;
    m_island.showBanner(std::move(b));
}

void SystemAlerts::showCapsLockHUD(bool isOn)
{
    const auto& current = m_host.banner();
    if (!m_island.settings().capsLockHUD || m_island.isExpanded() || m_host.onboardingOpen()
        || (current && current->persistent))
        return;
    IslandBanner b;
    b.title = isOn ? QStringLiteral("Caps Lock On") : QStringLiteral("Caps Lock Off");
    b.symbol = isOn ? QStringLiteral("capslock.fill") : QStringLiteral("capslock");
    b.isNeutral = true;
    b.capsLockState = isOn;
    m_island.showBanner(std::move(b));
}

void SystemAlerts::showSpaceChangeAlert(bool preview)
{
    m_spaceTask.cancel();
    const std::uint64_t generation = ++m_spaceGeneration;
    if (preview) {
        presentSpaceChangeAlert(true, generation);
        return;
    }
    m_spaceTask.start(m_clock, spaceReadDelay, [this, generation] { presentSpaceChangeAlert(false, generation); });
}

void SystemAlerts::presentSpaceChangeAlert(bool preview, std::uint64_t generation)
{
    SpacesService* spaces = m_host.spaces();
    if (!spaces)
        return;
    std::weak_ptr<bool> alive = m_alive;
    spaces->refresh(true, [alive, this, preview, generation](std::optional<ManagedSpacesDisplay> display) {
        // A newer switch cancelled this one while the window manager answered.
        if (!alive.lock() || generation != m_spaceGeneration || !display)
            return;
        const auto current = display->current();
        if (!current)
            return;
        const QString identity = display->id + QLatin1Char(':') + QString::number(current->id);
        const auto& onScreen = m_host.banner();
        const bool quiet = !m_island.settings().spaceChangeAlerts || display->spaces.size() < 2 || m_island.isExpanded()
            || m_host.onboardingOpen() || m_host.pendingBannerCount() > 0 || (onScreen && onScreen->persistent);
        const double now = m_clock.monotonicSeconds();
        if (!quiet && (preview || identity != m_lastSpaceIdentity) && now - m_lastSpaceChangeAlert > spaceBannerSpacing) {
            m_lastSpaceChangeAlert = now;
            if (!preview)
                m_island.playAlertSound(AlertSoundCategory::everythingElse, false);
            IslandBanner b;
            b.title = spaceTitle(*current, m_island.settings(), [this](const QString& t) { return translate(t); });
            b.symbol = current->kind == ManagedSpace::Kind::desktop ? QStringLiteral("square.split.2x1")
                                                                   : QStringLiteral("rectangle.expand.vertical");
            b.isNeutral = true;
            b.isSpaceChange = true;
            b.verbatimTitle = true;
            m_island.showBanner(std::move(b));
        }
        m_lastSpaceIdentity = identity;
        if (!preview)
            followUp(followUpChecks, generation);
    });
}

void SystemAlerts::followUp(int checksLeft, std::uint64_t generation)
{
    if (checksLeft <= 0)
        return;
    m_spaceTask.start(m_clock, followUpPeriod, [this, checksLeft, generation] {
        SpacesService* spaces = m_host.spaces();
        if (!spaces)
            return;
        std::weak_ptr<bool> alive = m_alive;
        spaces->refresh(true, [alive, this, checksLeft, generation](std::optional<ManagedSpacesDisplay> display) {
            if (!alive.lock() || generation != m_spaceGeneration)
                return;
            // A display left with one Space has no switch worth showing.
            if (display && display->spaces.size() == 1) {
                const auto& onScreen = m_host.banner();
                if (onScreen && onScreen->isSpaceChange)
                    m_island.dismissBanner();
                return;
            }
            followUp(checksLeft - 1, generation);
        });
    });
}

} // namespace tarvio
