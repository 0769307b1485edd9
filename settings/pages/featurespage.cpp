#include "settings/pages/featurespage.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/settingspanes.h"
#include "ui/symbols.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFeaturesPage, "FeaturesPage")

namespace tarvio {

QList<PermissionSuggestion> permissionSuggestions(const PermissionState& state)
{
    QList<PermissionSuggestion> rows;
    if (!state.cameraGranted)
        rows.append({"camera", "Camera mirror needs access", TARVIO_SYMBOL("camera.fill"), "blue",
                     "The camera mirror shows an empty frame until camera access is allowed."});
    if (!state.microphoneGranted)
        rows.append({"microphone", "Microphone needs access", TARVIO_SYMBOL("mic.fill"), "red",
                     "Song identification needs the microphone while listening."});
    if (!state.bluetoothAuthorized)
        rows.append({"bluetooth", "Bluetooth requires access", TARVIO_SYMBOL("antenna.radiowaves.left.and.right"),
                     "blue", "Without it, battery and device islands for AirPods remain hidden."});
    if (!state.hasWeatherSource)
        rows.append({"location", "Weather needs your location", TARVIO_SYMBOL("location.fill"), "cyan",
                     "Without this, the forecast falls back to a rough estimate."});
    return rows;
}

FeaturesPageModel::FeaturesPageModel(AppModel& model, FeatureSwitchBindings* bindings, SettingsPanes* panes,
                                     Hooks hooks, QObject* parent)
    : QObject(parent), m_model(model), m_bindings(bindings), m_panes(panes), m_hooks(std::move(hooks))
{
    connect(&m_model, &AppModel::settingsChanged, this, &FeaturesPageModel::cardsChanged);
}

QString FeaturesPageModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QVariantList FeaturesPageModel::cards() const
{
    const TarvioSettings& s = m_model.settings();
    QVariantList out;
    for (const FeatureCard& c : featureCatalog())
        out.append(QVariantMap{{"id", c.page.id},
                               {"symbol", c.page.symbol},
                               {"detail", c.page.detail},
                               {"configurationPage", c.page.configurationPage.value_or(c.page.id)},
                               {"hasSwitch", c.toggle.exists()},
                               {"isOn", c.toggle.exists() && c.toggle.read(s)}});
    return out;
}

int FeaturesPageModel::disabledCount() const
{
    return disabledFeatureCount(m_model.settings());
}

QString FeaturesPageModel::summary() const
{
    return translate(QStringLiteral("Everything Tarvio can do.")) + QLatin1Char(' ') + QString::number(disabledCount()) +
           QLatin1Char(' ') +
           translate(QStringLiteral("are off — the gray ones below. Tap any card to enable it or open its settings."));
}

double FeaturesPageModel::cardHeight() const
{
    return baseCardHeight * m_model.settings().textScale;
}

QVariantList FeaturesPageModel::suggestions() const
{
    QVariantList out;
    for (const PermissionSuggestion& s : permissionSuggestions(m_permissions))
        out.append(QVariantMap{{"kind", s.kind},
                               {"title", s.title},
                               {"symbol", s.symbol},
                               {"color", s.color},
                               {"detail", m_unopened.contains(s.kind)
                                              ? QStringLiteral("This desktop has no settings pane for it: allow it in "
                                                               "your system's own settings.")
                                              : s.detail}});
    return out;
}

void FeaturesPageModel::setPermissionState(const PermissionState& state)
{
    const bool changed = state.cameraGranted != m_permissions.cameraGranted ||
                         state.microphoneGranted != m_permissions.microphoneGranted ||
                         state.bluetoothAuthorized != m_permissions.bluetoothAuthorized ||
                         state.hasWeatherSource != m_permissions.hasWeatherSource;
    m_permissions = state;
    if (changed)
        Q_EMIT suggestionsChanged();
}

void FeaturesPageModel::selectCard(const QString& id)
{
    const FeatureCard* card = findFeatureCard(id);
    const QString page = card ? card->page.configurationPage.value_or(id) : id;
    m_model.setSettingsPage(page);
    Q_EMIT pageChosen(page);
}

void FeaturesPageModel::setCardOn(const QString& id, bool on)
{
    const FeatureSwitch toggle = featureToggleBinding(id);
    if (!toggle.exists())
        return;
    if (!m_bindings) {
        qCWarning(lcFeaturesPage) << "no settings bindings: the switch of" << id << "writes nothing";
        return;
    }
    toggle.write(on, *m_bindings);
}

void FeaturesPageModel::allow(const QString& kind)
{
    const bool media = kind == QLatin1String("camera") || kind == QLatin1String("microphone");
    if (media && m_hooks.requestAccess && m_hooks.requestAccess(kind))
        return;
    if (!media && m_hooks.requestService) {
        m_hooks.requestService(kind);
        return;
    }
    static const std::pair<const char*, const char*> panes[] = {
        {"camera", "Camera"}, {"microphone", "Microphone"}, {"bluetooth", "Bluetooth"}, {"location", "LocationServices"}};
    bool opened = false;
    for (const auto& [k, pane] : panes)
        if (kind == QLatin1String(k))
            opened = m_panes && m_panes->open(SettingsPanes::privacyPane(pane));
    if (opened == !m_unopened.contains(kind))
        return;
    if (opened)
        m_unopened.removeAll(kind);
    else
        m_unopened.append(kind);
    Q_EMIT suggestionsChanged();
}

void FeaturesPageModel::replayFeatureTour()
{
    if (m_hooks.replayFeatureTour)
        m_hooks.replayFeatureTour();
}

void FeaturesPageModel::openSettingsGuide()
{
    if (m_hooks.openSettingsGuide)
        m_hooks.openSettingsGuide();
    m_model.setSettingsPage(QStringLiteral("General"));
}

} // namespace tarvio
