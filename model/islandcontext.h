#pragma once

#include "model/alertsound.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"

#include <optional>

namespace tarvio {

struct TarvioSettings;

// What every feature asks of the island it lives in: the settings record,
// banners, opening the panel, sounds, the lock state and saving the content.
// AppModel implements it; tests use FakeIslandContext.
class IslandContext {
public:
    virtual ~IslandContext() = default;

    virtual const TarvioSettings& settings() const = 0;
    virtual void showBanner(IslandBanner banner, bool forceCompact = false) = 0;
    virtual void dismissBanner() = 0;
    virtual bool isExpanded() const = 0;
    // A null tab toggles; a tab opens the panel on it.
    virtual void toggleExpanded(std::optional<IslandTab> tab) = 0;
    virtual void setActiveTab(IslandTab tab) = 0;
    // Widths or activities may have moved: re-announce the island's layout.
    virtual void layoutChanged() = 0;
    virtual void playAlertSound(AlertSoundCategory category, bool preview = false) = 0;
    virtual bool screenIsLocked() const = 0;
    // Writes the content file (clips, shelf, notes).
    virtual void save() = 0;
};

} // namespace tarvio
