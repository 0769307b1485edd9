#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace tarvio {

// Stored shortcuts keep macOS virtual key codes and Carbon modifier masks;
// X needs keysyms and core modifier masks.
namespace MacKeyMap {

// The keysym of a macOS virtual key code (ANSI positions), if X has one.
std::optional<std::uint32_t> keysymForKeyCode(std::uint32_t macKeyCode);

// The macOS virtual key code of a keysym, the reverse of keysymForKeyCode.
// Upper-case Latin letters count as their lower-case key; where two codes
// share a keysym (the two Enter keys) the lower code wins.
std::optional<std::uint32_t> keyCodeForKeysym(std::uint32_t keysym);

// Carbon Command 256, Shift 512, Option 2048, Control 4096 to X masks
// (Mod4, Shift, Mod1, Control). Other bits are ignored.
std::uint16_t xModifiersForCarbon(std::uint32_t carbonMask);

// The four grabs a binding needs so Caps Lock and Num Lock do not matter.
std::array<std::uint16_t, 4> lockVariants(std::uint16_t xModifiers);

// The modifiers of a key event that decide which binding it is.
std::uint16_t significantModifiers(std::uint16_t eventState);

} // namespace MacKeyMap

} // namespace tarvio
