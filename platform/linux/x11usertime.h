#pragma once

#include <cstdint>

namespace tarvio {

// The X server time of the user's latest key press or click seen by this
// process (0 before any). Our hot keys and the pointer monitor take events
// before Qt sees them, so they note the time here; focus requests carry it
// so the window manager knows the user asked.
void noteX11UserTime(std::uint32_t time);
std::uint32_t lastX11UserTime();

} // namespace tarvio
