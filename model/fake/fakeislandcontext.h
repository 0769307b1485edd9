#pragma once

// An island that records what a feature asked of it.
#include "model/islandcontext.h"
#include "model/tarviosettings.h"

#include <QList>
#include <utility>

namespace tarvio {

class FakeIslandContext : public IslandContext {
public:
    const TarvioSettings& settings() const override { return record; }
    void showBanner(IslandBanner banner, bool forceCompact = false) override
    {
        compact.append(forceCompact);
        banners.append(std::move(banner));
    }
    void dismissBanner() override { ++dismissals; }
    bool isExpanded() const override { return expanded; }
    void toggleExpanded(std::optional<IslandTab> t) override
    {
        ++toggles;
        expanded = t ? true : !expanded;
        if (t)
            tab = *t;
    }
    void setActiveTab(IslandTab t) override { tab = t; }
    void layoutChanged() override { ++layouts; }
    void playAlertSound(AlertSoundCategory category, bool preview = false) override
    {
        sounds.append({category, preview});
    }
    bool screenIsLocked() const override { return locked; }
    void save() override { ++saves; }

    TarvioSettings record;
    QList<IslandBanner> banners;
    QList<bool> compact; // forceCompact of each banner
    int dismissals = 0, toggles = 0, layouts = 0, saves = 0;
    bool expanded = false, locked = false;
    IslandTab tab = IslandTab::home;
    QList<std::pair<AlertSoundCategory, bool>> sounds;
};

} // namespace tarvio
