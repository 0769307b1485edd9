#include "island/panel/appmodelquicksettings.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "model/settingsfields.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuickSettingsSource, "UiModelBindings")

namespace tarvio {

bool TarvioSettings::*AppModelQuickSettingsSource::member(const QString& field)
{
    return quicksettings::hasTile(field) ? settingsMember<bool>(field.toStdString()) : nullptr;
}

bool AppModelQuickSettingsSource::flag(const QString& field) const
{
    const auto m = member(field);
    return m ? m_model.settings().*m : false;
}

void AppModelQuickSettingsSource::setFlag(const QString& field, bool on)
{
    const auto m = member(field);
    if (!m) {
        qCWarning(lcQuickSettingsSource) << "no settings switch named" << field;
        return;
    }
    m_model.updateSettings([m, on](TarvioSettings& s) { s.*m = on; });
}

double AppModelQuickSettingsSource::textScale() const { return m_model.settings().textScale; }

bool AppModelQuickSettingsSource::interfaceIsEnglish() const
{
    return Localizer::resolvedLanguage(m_model.settings().language) == QLatin1String("en");
}

void AppModelQuickSettingsSource::openSettings()
{
    if (m_model.onOpenSettings)
        m_model.onOpenSettings();
}

} // namespace tarvio
