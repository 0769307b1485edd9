// The model's onboarding: the feature object and the state it borrows.
#include "island/state/appmodel.h"

#include "island/state/onboarding.h"

#include <QCoreApplication>

namespace tarvio {

struct AppModel::Features {
    const Services* services = nullptr; // the model's
    std::unique_ptr<Onboarding> onboarding;
};

namespace {

void deleteFeatures(AppModel::Features* f) { delete f; }

std::optional<QString> present(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

AppModel::FeaturesPtr AppModel::makeFeatures(AppModel& m)
{
    FeaturesPtr owner(new Features, &deleteFeatures);
    Features* f = owner.get();
    f->services = &m.m_services;

    f->onboarding = std::make_unique<Onboarding>(m.defaults(), m, Onboarding::Host{
        .applicationVersion = [] { return present(QCoreApplication::applicationVersion()); },
        .onboardingOpen = [&m] { return m.m_onboardingOpen; },
        .setOnboardingOpen = [&m](bool open) { m.setOnboardingOpen(open); },
        .setTransientInteraction = [&m](bool on) { m.setTransientInteraction(on); },
        .setCommandPaletteOpen = [&m](bool open) { m.setCommandPaletteOpen(open); },
        .setExpanded = [&m](bool open) { m.setExpanded(open); },
        .hideLevelDisplays =
            [&m] {
                if (m.m_systemHooks.hideLevelDisplays)
                    m.m_systemHooks.hideLevelDisplays();
            },
        .clearBanner = [&m] { m.clearBanner(); },
        .openSettings = [&m] { m.openSettings(); },
        .changed = [&m] { Q_EMIT m.featuresChanged(); },
    });

    return owner;
}

Onboarding& AppModel::onboarding() { return *m_features->onboarding; }

void AppModel::showWhatsNewIfNeeded() { onboarding().showWhatsNewIfNeeded(); }
void AppModel::replayFeatureTour() { onboarding().replayFeatureTour(); }
void AppModel::dismissWhatsNew() { onboarding().dismissWhatsNew(); }
void AppModel::showReleaseNotes() { onboarding().showReleaseNotes(); }
void AppModel::showPermissionGuideAfterGreeting() { onboarding().showPermissionGuideAfterGreeting(); }
bool AppModel::whatsNewOpen() const { return m_features->onboarding->whatsNewOpen(); }
bool AppModel::releaseNotesOpen() const { return m_features->onboarding->releaseNotesOpen(); }
QString AppModel::settingsPage() const { return m_features->onboarding->settingsPage(); }
void AppModel::setSettingsPage(const QString& page) { onboarding().setSettingsPage(page); }

void AppModel::setHomeEditingRequested(bool requested)
{
    if (m_homeEditingRequested == requested)
        return;
    m_homeEditingRequested = requested;
    Q_EMIT homeEditingRequestedChanged();
}

void AppModel::setGlobalShortcutFailures(const QStringList& failures)
{
    if (m_globalShortcutFailures == failures)
        return;
    m_globalShortcutFailures = failures;
    Q_EMIT globalShortcutFailuresChanged();
}

} // namespace tarvio
