#include "settings/settingswiring.h"

#include "settings/controls/settingsbindings.h"
#include "settings/pages/settingspagetable.h"
#include "settings/pages/settingsreset.h"
#include "settings/pages/settingssidebar.h"
#include "island/state/appmodel.h"

namespace tarvio {

BoolBinding SettingsBindingsSwitches::binding(const SettingsFlag& flag) const
{
    return flag.field ? m_bindings.flag(flag.field) : m_bindings.flag(flag.extraField);
}

void SettingsBindingsSwitches::setFlag(const SettingsFlag& flag, bool on) { binding(flag).set(on); }

void SettingsBindingsSwitches::setTab(IslandTab tab, bool shown) { m_bindings.tabBinding(tab).set(shown); }

void SettingsBindingsSwitches::setHomeWidget(HomeWidget widget, bool on)
{
    m_bindings.homeWidgetBinding(widget).set(on);
}

void SettingsBindingsSwitches::setCombinedTab(IslandTab tab, const SettingsFlag& enabled, bool on)
{
    m_bindings.combinedTabBinding(tab, binding(enabled)).set(on);
}

void SettingsBindingsSwitches::setCombinedFeature(HomeWidget widget, IslandTab tab,
                                                  const std::optional<SettingsFlag>& extra, bool on)
{
    std::optional<BoolBinding> own;
    if (extra)
        own = binding(*extra);
    m_bindings.combinedFeatureBinding(widget, tab, own).set(on);
}

void SettingsBindingsSwitches::updateSettings(const std::function<void(TarvioSettings&)>& change)
{
    m_bindings.model().updateSettings(change);
}

SettingsShell::Pages settingsShellPages(const AppModel& model)
{
    SettingsShell::Pages pages;
    pages.detail = [](const QString& page) {
        const SettingsPageEntry* entry = findSettingsPage(page);
        return entry ? entry->detail : QString();
    };
    pages.hasResetKeys = &SettingsReset::hasResettableKeys;
    pages.restore = [](const QString& page, TarvioSettings& record) -> std::optional<QString> {
        QString error;
        auto restored = SettingsReset::tryRestore(page, record, &error);
        if (!restored)
            return error.isEmpty() ? QStringLiteral("Could not restore this page.") : error;
        record = std::move(*restored);
        return std::nullopt;
    };
    const AppModel* m = &model;
    pages.sidebarPages = [m] {
        QStringList ids;
        for (const SettingsPageEntry& entry : sidebar::pages(m->settings(), false))
            ids.append(entry.id);
        return ids;
    };
    return pages;
}

} // namespace tarvio
