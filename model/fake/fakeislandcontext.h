#pragma once

// An island that records what a feature asked of it.
#include "model/contentsection.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"

#include <QList>
#include <utility>
#include <vector>

namespace tarvio {

class FakeIslandContext : public IslandContext {
public:
    const TarvioSettings& settings() const override { return record; }
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override
    {
        const TarvioSettings old = record;
        if (change)
            change(record);
        ++settingsUpdates;
        const auto current = watches;
        for (const auto& weak : current)
            if (auto watch = weak.lock(); watch && *watch)
                (*watch)(old);
    }
    SettingsWatch watchSettings(std::function<void(const TarvioSettings& old)> changed) override
    {
        auto watch = std::make_shared<std::function<void(const TarvioSettings&)>>(std::move(changed));
        watches.push_back(watch);
        return watch;
    }

    void showBanner(IslandBanner banner, bool forceCompact = false) override
    {
        compact.append(forceCompact);
        banners.append(std::move(banner));
    }
    void dismissBanner() override { ++dismissals; }
    const std::optional<IslandBanner>& banner() const override { return current; }
    int pendingBannerCount() const override { return pending; }
    void clearBanner() override
    {
        ++bannerClears;
        current.reset();
    }
    // Removed banners leave `banners` too.
    void removeBanner(const QUuid& id) override
    {
        removedBanners.append(id);
        banners.removeIf([&id](const IslandBanner& b) { return b.id == id; });
        if (current && current->id == id)
            current.reset();
    }

    bool isExpanded() const override { return expanded; }
    ExpansionWatch watchExpansion(std::function<void()> opened) override
    {
        auto watch = std::make_shared<std::function<void()>>(std::move(opened));
        expansionWatches.push_back(watch);
        return watch;
    }
    // The panel opens as the island would open it.
    void open()
    {
        if (expanded)
            return;
        for (const auto& weak : expansionWatches)
            if (auto w = weak.lock(); w && *w)
                (*w)();
        expanded = true;
    }
    void toggleExpanded(std::optional<IslandTab> t) override
    {
        ++toggles;
        expanded = t ? true : !expanded;
        if (t)
            tab = *t;
    }
    void openIslandTool(IslandTab t) override
    {
        toggleExpanded(t);
        ++toolOpens;
    }
    void closePanel() override
    {
        expanded = false;
        ++panelCloses;
    }
    IslandTab activeTab() const override { return tab; }
    void setActiveTab(IslandTab t) override { tab = t; }
    bool collapsingExpanded() const override { return collapsing; }
    void stopCollapse() override { collapsing = false; }
    void setTransientInteraction(bool on) override { transient = on; }
    bool onboardingOpen() const override { return onboarding; }
    void openSettings() override { ++settingsOpened; }

    const LiveActivityInputs& liveActivityInputs() const override { return inputs; }
    void updateLiveActivityInputs(const std::function<void(LiveActivityInputs&)>& change) override
    {
        if (change)
            change(inputs);
    }
    void closeActivityPreview(MiniActivity activity) override { closedPreviews.append(activity); }
    std::optional<PomodoroCompletion> pomodoroCompletion() const override { return completion; }
    void setPomodoroCompletion(std::optional<PomodoroCompletion> c) override { completion = c; }
    double bannerActivityWidth() const override { return activityWidth; }
    void layoutChanged() override { ++layouts; }

    void playAlertSound(AlertSoundCategory category, bool preview = false) override
    {
        sounds.append({category, preview});
    }
    bool screenIsLocked() const override { return locked; }
    void save() override { ++saves; }
    void addContentSection(ContentSection& section) override { sections.append(&section); }

    TarvioSettings record;
    std::vector<std::weak_ptr<std::function<void(const TarvioSettings&)>>> watches;
    std::vector<std::weak_ptr<std::function<void()>>> expansionWatches;
    int panelCloses = 0;
    QList<IslandBanner> banners;
    QList<QUuid> removedBanners;
    QList<bool> compact; // forceCompact of each banner
    std::optional<IslandBanner> current;
    int pending = 0;
    int dismissals = 0, toggles = 0, toolOpens = 0, layouts = 0, saves = 0, settingsUpdates = 0, bannerClears = 0,
        settingsOpened = 0;
    bool expanded = false, locked = false, collapsing = false, transient = false, onboarding = false;
    IslandTab tab = IslandTab::home;
    LiveActivityInputs inputs;
    QList<MiniActivity> closedPreviews;
    std::optional<PomodoroCompletion> completion;
    double activityWidth = 170;
    QList<std::pair<AlertSoundCategory, bool>> sounds;
    QList<ContentSection*> sections;
};

} // namespace tarvio
