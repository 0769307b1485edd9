#pragma once

#include "settings/controls/settingsbindings.h"
#include "settings/pages/featureswitches.h"
#include "settings/settingswindow.h"

namespace tarvio {


// The Features cards' switches written through the window's one binding
// set, so a card and the page row of the same setting behave alike.
class SettingsBindingsSwitches final : public FeatureSwitchBindings {
public:
    explicit SettingsBindingsSwitches(SettingsBindings& bindings) : m_bindings(bindings) {}

    void setFlag(const SettingsFlag& flag, bool on) override;
    void setTab(IslandTab tab, bool shown) override;
    void setHomeWidget(HomeWidget widget, bool on) override;
    void setCombinedTab(IslandTab tab, const SettingsFlag& enabled, bool on) override;
    void setCombinedFeature(HomeWidget widget, IslandTab tab, const std::optional<SettingsFlag>& extra,
                            bool on) override;
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override;

private:
    BoolBinding binding(const SettingsFlag& flag) const;

    SettingsBindings& m_bindings;
};

// The shell's view of the page table, per-page reset and the sidebar.
SettingsShell::Pages settingsShellPages(const AppModel& model);

} // namespace tarvio
