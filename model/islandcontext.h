#pragma once

#include "model/alertsound.h"
#include "model/islandbanner.h"
#include "model/islandinputs.h"
#include "model/islandtab.h"
#include "model/miniactivity.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class ContentSection;
struct TarvioSettings;

// What every area asks of the island it lives in: the settings record and
// its write path, banners, opening and closing the panel, the live
// activities' inputs, sounds, the lock state and saving the content.
// AppModel implements it; tests use FakeIslandContext.
class IslandContext {
public:
    virtual ~IslandContext() = default;

    // ---- Settings ----
    virtual const TarvioSettings& settings() const = 0;
    // The one write path: normalises, publishes and stores the record.
    virtual void updateSettings(const std::function<void(TarvioSettings&)>& change) = 0;
    // Calls `changed` with the record as it was, after each change is
    // published, for as long as the returned watch is kept.
    using SettingsWatch = std::shared_ptr<void>;
    [[nodiscard]] virtual SettingsWatch watchSettings(std::function<void(const TarvioSettings& old)> changed) = 0;

    // ---- Banners ----
    virtual void showBanner(IslandBanner banner, bool forceCompact = false) = 0;
    virtual void dismissBanner() = 0;
    // The banner on screen and how many wait behind it.
    virtual const std::optional<IslandBanner>& banner() const = 0;
    virtual int pendingBannerCount() const = 0;
    // Takes the banner on screen away at once, without showing the next.
    virtual void clearBanner() = 0;
    // Takes one banner away, from the screen (the next one follows) or from
    // the queue; nothing when it is neither.
    virtual void removeBanner(const QUuid& id) = 0;

    // ---- The panel ----
    virtual bool isExpanded() const = 0;
    // Calls `opened` each time the panel opens, before the open state is
    // published, for as long as the returned watch is kept.
    using ExpansionWatch = std::shared_ptr<void>;
    [[nodiscard]] virtual ExpansionWatch watchExpansion(std::function<void()> opened) = 0;
    // A null tab toggles; a tab opens the panel on it.
    virtual void toggleExpanded(std::optional<IslandTab> tab) = 0;
    // Opens the panel on `tab` for a request from elsewhere (a notification,
    // a banner's button): the pointer is away, so leaving waits a few seconds
    // longer before it closes the panel.
    virtual void openIslandTool(IslandTab tab) = 0;
    virtual void closePanel() = 0;
    virtual IslandTab activeTab() const = 0;
    virtual void setActiveTab(IslandTab tab) = 0;
    // The panel is on its way closed after the pointer left; stopCollapse
    // keeps it open.
    virtual bool collapsingExpanded() const = 0;
    virtual void stopCollapse() = 0;
    // A drag or dialog is under way: the panel must not close under it.
    virtual void setTransientInteraction(bool on) = 0;
    // A guide or the tour holds the island.
    virtual bool onboardingOpen() const = 0;
    virtual void openSettings() = 0;

    // ---- Live activities ----
    virtual const LiveActivityInputs& liveActivityInputs() const = 0;
    virtual void updateLiveActivityInputs(const std::function<void(LiveActivityInputs&)>& change) = 0;
    // Closes the hover preview of an activity if it is the one open.
    virtual void closeActivityPreview(MiniActivity activity) = 0;
    virtual std::optional<PomodoroCompletion> pomodoroCompletion() const = 0;
    virtual void setPomodoroCompletion(std::optional<PomodoroCompletion> completion) = 0;
    // The width a banner beside the live activities starts from.
    virtual double bannerActivityWidth() const = 0;
    // Widths or activities may have moved: re-announce the island's layout.
    virtual void layoutChanged() = 0;

    // ---- Sounds, lock, content ----
    virtual void playAlertSound(AlertSoundCategory category, bool preview = false) = 0;
    virtual bool screenIsLocked() const = 0;
    // Writes the content file (clips, shelf, notes).
    virtual void save() = 0;

    // ---- The content file's parts ----
    // Each part that keeps records in the content file registers once,
    // before start-up reads it, and outlives the island.
    virtual void addContentSection(ContentSection& section) = 0;
};

} // namespace tarvio
