#pragma once

#include "model/homewidget.h"
#include "model/islandtab.h"
#include "model/tarviosettings.h"
#include "settings/pages/settingspagetable.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// An on/off field of the settings record or of its extra record.
struct SettingsFlag {
    bool TarvioSettings::*field = nullptr;
    bool ExtraPreferences::*extraField = nullptr;

    bool read(const TarvioSettings& s) const { return field ? s.*field : s.extra.*extraField; }
    void write(TarvioSettings& s, bool on) const { (field ? s.*field : s.extra.*extraField) = on; }
    bool operator==(const SettingsFlag&) const = default;
};

// The settings window's bindings that a feature card's switch writes
// through; each call is a complete settings update (or several), as the
// bindings make it. The window's one binding set implements this.
class FeatureSwitchBindings {
public:
    virtual ~FeatureSwitchBindings() = default;
    virtual void setFlag(const SettingsFlag& flag, bool on) = 0;
    virtual void setTab(IslandTab tab, bool shown) = 0;
    virtual void setHomeWidget(HomeWidget widget, bool on) = 0;
    virtual void setCombinedTab(IslandTab tab, const SettingsFlag& enabled, bool on) = 0;
    virtual void setCombinedFeature(HomeWidget widget, IslandTab tab, const std::optional<SettingsFlag>& extra,
                                    bool on) = 0;
    virtual void updateSettings(const std::function<void(TarvioSettings&)>& change) = 0;
};

// What a Features card's switch reads and writes.
struct FeatureSwitch {
    enum class Kind { none, flag, tab, card, tabAndFlag, cardTabAndFlag, pointerEffects };
    Kind kind = Kind::none;
    std::optional<SettingsFlag> flag;
    IslandTab tab = IslandTab::home;
    HomeWidget card = HomeWidget::media;

    bool exists() const { return kind != Kind::none; }
    // The binding's getter, from the record alone.
    bool read(const TarvioSettings& settings) const;
    // The binding's setter; nothing for a card without a switch.
    void write(bool on, FeatureSwitchBindings& bindings) const;

    bool operator==(const FeatureSwitch&) const = default;
};

struct FeatureCard {
    SettingsPageEntry page; // section empty, configurationPage set
    FeatureSwitch toggle;
};

// The Features page's 58 cards in order.
const QList<FeatureCard>& featureCatalog();
const FeatureCard* findFeatureCard(const QString& id);

// The switch of a card id; a switch of kind none for a card without one or
// an id that is no card (exact text).
FeatureSwitch featureToggleBinding(const QString& cardId);

// Cards with a switch that reads off; cards without one never count.
int disabledFeatureCount(const TarvioSettings& settings);

// The tab switch's reading: a hidden Home reads on while every other tab
// but Settings is hidden as well.
bool tabShown(const TarvioSettings& settings, IslandTab tab);
bool homeWidgetOn(const TarvioSettings& settings, HomeWidget widget);

// The Pointer card's reading and its one settings edit: on turns the halo
// on, off turns every effect off.
bool pointerEffectsOn(const TarvioSettings& settings);
void setPointerEffects(TarvioSettings& settings, bool on);

} // namespace tarvio
