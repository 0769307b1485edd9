#pragma once

#include "app/shell/islandflags.h"
#include "app/shell/notchgeometry.h"
#include "app/shell/panelplacement.h"
#include "model/islandtab.h"

#include <QStringList>
#include <optional>

namespace tarvio {

// What the shell reads and calls of the island's presentation state. The
// delegate talks to the model only through this, so the island state can
// move into AppModel without the shell changing.
class IslandModel {
public:
    using Flags = IslandFlags;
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

} // namespace tarvio
