#pragma once

namespace tarvio {

class AppModel;
class SystemModule;

// The island consults the system area's level displays and lock in its own
// rules, and closes itself when the screen locks. Either side may go first:
// a gone module reads as no display and an unlocked screen.
void connectSystemArea(AppModel& model, SystemModule& system);

} // namespace tarvio
