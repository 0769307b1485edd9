#include "island/state/onboarding.h"

#include "model/localizer.h"
#include "platform/defaults.h"

#include <algorithm>

namespace tarvio {

namespace {

template <typename Fn, typename... Args>
void call(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

} // namespace

Onboarding::Onboarding(Defaults& defaults, IslandContext& island, Host host) : m_defaults(defaults), m_island(island), m_host(std::move(host)) {}

IslandTab Onboarding::tourTab(int page)
{
    switch (page) {
    case 1: return IslandTab::music;
    case 2: return IslandTab::focus;
    case 4: return IslandTab::shelf;
    case 6: return IslandTab::quickSettings;
    default: return IslandTab::home;
    }
}

std::optional<int> Onboarding::tourPage(IslandTab tab)
{
    switch (tab) {
    case IslandTab::home: return 0;
    case IslandTab::music: return 1;
    case IslandTab::focus: return 2;
    case IslandTab::shelf: return 4;
    case IslandTab::quickSettings: return 6;
    default: return std::nullopt;
    }
}

void Onboarding::layout()
{
    m_island.layoutChanged();
}

void Onboarding::changed()
{
    if (m_host.changed)
        m_host.changed();
}

void Onboarding::set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    changed();
}

int Onboarding::answeredPermissionGuideVersion() const
{
    return int(m_defaults.integerValue(QString::fromLatin1(permissionGuideVersionKey)).value_or(0));
}

void Onboarding::beginPermissionGuide()
{
    if (m_island.isExpanded())
        call(m_host.setExpanded, false);
    call(m_host.hideLevelDisplays);
    call(m_host.setOnboardingOpen, true);
    call(m_host.setTransientInteraction, true);
    layout();
}

void Onboarding::showPermissionGuideAfterGreeting()
{
    call(m_host.clearBanner);
    call(m_host.setExpanded, false);
    call(m_host.hideLevelDisplays);
    call(m_host.setOnboardingOpen, true);
    call(m_host.setTransientInteraction, true);
    layout();
}

void Onboarding::closePermissionGuide(bool seen)
{
    call(m_host.setOnboardingOpen, false);
    call(m_host.setTransientInteraction, false);
    if (seen)
        m_defaults.setBool(QString::fromLatin1(permissionGuideSeenKey), true);
    m_defaults.setInteger(QString::fromLatin1(permissionGuideVersionKey), permissionGuideVersion);
    layout();
    showWhatsNewIfNeeded();
}

void Onboarding::finishPermissionGuide() { closePermissionGuide(true); }

void Onboarding::deferPermissionGuide() { closePermissionGuide(false); }

void Onboarding::showWhatsNewIfNeeded()
{
    const std::optional<QString> version = m_host.applicationVersion ? m_host.applicationVersion() : std::nullopt;
    if (m_host.onboardingOpen())
        return;
    if (!m_defaults.boolValue(QString::fromLatin1(featureTourCompletedKey)).value_or(false))
        return replayFeatureTour();
    if (!version || version->isEmpty())
        return;
    const std::optional<QString> last = m_defaults.stringValue(QString::fromLatin1(lastSeenVersionKey));
    m_defaults.setString(QString::fromLatin1(lastSeenVersionKey), *version);
    if (!last || *last == *version)
        return;

    IslandBanner banner;
    banner.title = QStringLiteral("Tarvio updated");
    banner.detail = Localizer::translate(QStringLiteral("Version"), m_island.settings().language) + QLatin1Char(' ') + *version;
    banner.symbol = QStringLiteral("sparkles");
    banner.preferredWidth = 496;
    banner.primaryTitle = QStringLiteral("What's new");
    banner.secondaryTitle = QStringLiteral("Later");
    banner.persistent = true;
    banner.isUpdate = true;
    std::weak_ptr<int> alive = m_life;
    banner.primaryAction = [this, alive] {
        if (alive.expired())
            return;
        m_island.dismissBanner();
        showReleaseNotes();
    };
    banner.secondaryAction = [this, alive] {
        if (!alive.expired())
            m_island.dismissBanner();
    };
    m_island.showBanner(std::move(banner));
}

void Onboarding::replayFeatureTour()
{
    if (m_host.onboardingOpen())
        return;
    set(m_releaseNotesOpen, false);
    if (m_whatsNewPage != 0) {
        m_whatsNewPage = 0;
        changed();
    }
    set(m_whatsNewOpen, true);
    call(m_host.setTransientInteraction, true);
    m_island.setActiveTab(IslandTab::home);
    call(m_host.setCommandPaletteOpen, false);
    layout();
    call(m_host.setExpanded, true);
    call(m_host.clearBanner);
    layout();
}

void Onboarding::setFeatureTourPage(int page, IslandTab tab, bool showsCommandPalette)
{
    if (!m_whatsNewOpen)
        return;
    const int clamped = std::clamp(page, 0, lastTourPage);
    if (m_whatsNewPage != clamped) {
        m_whatsNewPage = clamped;
        changed();
    }
    m_island.setActiveTab(tab);
    call(m_host.setCommandPaletteOpen, showsCommandPalette);
    layout();
    call(m_host.setExpanded, true);
    layout();
}

void Onboarding::followFeatureTourTabSelection(IslandTab tab)
{
    if (!m_whatsNewOpen)
        return;
    if (const auto page = tourPage(tab)) {
        if (m_whatsNewPage != *page) {
            m_whatsNewPage = *page;
            changed();
        }
        m_island.setActiveTab(tab);
        call(m_host.setCommandPaletteOpen, false);
    } else {
        m_island.setActiveTab(tourTab(m_whatsNewPage));
        call(m_host.setCommandPaletteOpen, m_whatsNewPage == 5);
    }
    layout();
}

void Onboarding::dismissWhatsNew()
{
    if (const auto version = m_host.applicationVersion ? m_host.applicationVersion() : std::nullopt)
        m_defaults.setString(QString::fromLatin1(lastSeenVersionKey), *version);
    m_defaults.setBool(QString::fromLatin1(featureTourCompletedKey), true);
    set(m_whatsNewOpen, false);
    call(m_host.setTransientInteraction, false);
    call(m_host.setCommandPaletteOpen, false);
    layout();
    if (m_whatsNewPage != 0) {
        m_whatsNewPage = 0;
        changed();
    }
    m_island.setActiveTab(IslandTab::home);
    layout();
}

void Onboarding::showReleaseNotes()
{
    if (m_host.onboardingOpen())
        return;
    m_island.dismissBanner();
    set(m_whatsNewOpen, false);
    set(m_releaseNotesOpen, true);
    call(m_host.setTransientInteraction, true);
    call(m_host.setCommandPaletteOpen, false);
    layout();
    m_island.setActiveTab(IslandTab::home);
    call(m_host.setExpanded, true);
    layout();
}

void Onboarding::startSettingsGuide()
{
    set(m_releaseNotesOpen, false);
    call(m_host.setTransientInteraction, false);
    layout();
    set(m_settingsGuideOpen, true);
    setSettingsPage(QStringLiteral("General"));
    if (m_host.openSettings)
        m_host.openSettings();
}

void Onboarding::setSettingsGuideOpen(bool open) { set(m_settingsGuideOpen, open); }
void Onboarding::setWhatsNewOpen(bool open) { set(m_whatsNewOpen, open); }
void Onboarding::setReleaseNotesOpen(bool open) { set(m_releaseNotesOpen, open); }

void Onboarding::setSettingsPage(const QString& page)
{
    if (m_settingsPage == page)
        return;
    m_settingsPage = page;
    changed();
}

} // namespace tarvio
