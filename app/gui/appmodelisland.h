#pragma once

#include "app/shell/islandflags.h"
#include "model/geometry/panelplacement.h"

namespace tarvio {

class AppModel;
class HudState;

// What the shell's rules read of the model's island state, taken fresh on
// every placement and visibility check.
IslandFlags islandFlags(const AppModel& model);
// The whole input of a placement: the model's state and its settings.
PlacementState placementState(const AppModel& model, const HudState& hud);

} // namespace tarvio
