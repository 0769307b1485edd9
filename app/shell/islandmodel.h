#pragma once

#include "app/shell/notchgeometry.h"
#include "app/shell/panelplacement.h"
#include "model/islandtab.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

// What the shell reads and calls of the island's presentation state. The
// delegate talks to the model only through this, so the island state can
// move into AppModel without the shell changing.
class IslandModel {
public:
    struct Flags {
        bool isExpanded = false;
        bool collapsingExpanded = false;
        bool collapsingMediaPreview = false;
        bool onboardingOpen = false;
        bool banner = false;
        bool hud = false;
        bool mediaHoverOpen = false;
        bool keyboardUnlockOpen = false;
        bool otherActivityHover = false;
        bool transientInteraction = false;
        bool notchApproach = false;
        bool hasLiveActivity = false;
        bool attached = true;
        bool screenIsLocked = false;
        bool islandHidden = false;
        bool commandPaletteOpen = false;
        bool isPinned = false;
        bool whatsNewOpen = false;
        std::optional<ScreenRect> activityZone;
    };
    virtual ~IslandModel() = default;
    virtual Flags flags() const = 0;
    // The model part of a placement; the settings part is filled by the shell.
    virtual PlacementState placementState() const = 0;

    virtual void setNotchGeometry(const NotchGeometry& geometry) = 0;
    virtual void setNotchApproach(bool approach) = 0;
    virtual void clearInactiveMiniActivityControls() = 0;
    // isExpanded and commandPaletteOpen false, layout callback, transientInteraction false.
    virtual void collapse() = 0;
    virtual void toggleExpanded(std::optional<IslandTab> tab) = 0;
    virtual void openPalette() = 0;
    virtual void hideIsland() = 0;
    virtual void setIslandHidden(bool hidden) = 0;
    virtual void startOrOpenPomodoro() = 0;
    virtual void pointerMoved(bool insidePanel, ScreenPoint at, bool recordActivity) = 0;
    virtual void pointerChanged(bool inside, bool fromTopEdge, std::optional<ScreenPoint> at) = 0;
    virtual void hudPointerChanged(bool inside) = 0;
    virtual void showCapsLockHUD(bool on) = 0;
    virtual void setGlobalShortcutFailures(const QStringList& failures) = 0;
    virtual void showFeatureUnavailable(const QString& title, const QString& detailKey, const QString& symbol) = 0;
    virtual void save() = 0;
};

// Stands in for the island state until the model carries it: the panel
// opens and closes, everything else rests.
class LocalIslandModel final : public IslandModel {
public:
    Flags state;
    NotchGeometry geometry;
    QStringList failures;
    std::function<void()> onLayoutChange;
    int capsLockReports = 0;

    Flags flags() const override { return state; }
    PlacementState placementState() const override
    {
        PlacementState s;
        s.isExpanded = state.isExpanded;
        s.onboardingOpen = state.onboardingOpen;
        s.hasLiveActivity = state.hasLiveActivity;
        s.attached = state.attached;
        s.notchApproach = state.notchApproach;
        s.expandedContentHeight = 250;
        return s;
    }
    void setNotchGeometry(const NotchGeometry& g) override { geometry = g; }
    void setNotchApproach(bool a) override { state.notchApproach = a; }
    void clearInactiveMiniActivityControls() override {}
    void collapse() override
    {
        state.isExpanded = false;
        state.commandPaletteOpen = false;
        layout();
        state.transientInteraction = false;
    }
    void toggleExpanded(std::optional<IslandTab>) override
    {
        state.isExpanded = !state.isExpanded;
        layout();
    }
    void openPalette() override
    {
        state.isExpanded = true;
        state.commandPaletteOpen = true;
        layout();
    }
    void hideIsland() override
    {
        state.isExpanded = false;
        state.islandHidden = true;
        layout();
    }
    void setIslandHidden(bool hidden) override
    {
        state.islandHidden = hidden;
        layout();
    }
    void startOrOpenPomodoro() override {}
    void pointerMoved(bool, ScreenPoint, bool) override {}
    void pointerChanged(bool, bool, std::optional<ScreenPoint>) override {}
    void hudPointerChanged(bool) override {}
    void showCapsLockHUD(bool) override { ++capsLockReports; }
    void setGlobalShortcutFailures(const QStringList& f) override { failures = f; }
    void showFeatureUnavailable(const QString&, const QString&, const QString&) override {}
    void save() override {}

private:
    void layout()
    {
        if (onLayoutChange)
            onLayoutChange();
    }
};

} // namespace tarvio
