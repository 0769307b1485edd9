#include "platform/linux/mackeymap.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <unordered_map>

namespace tarvio::MacKeyMap {

namespace {

constexpr std::uint16_t shiftMask = 1 << 0;
constexpr std::uint16_t lockMask = 1 << 1;
constexpr std::uint16_t controlMask = 1 << 2;
constexpr std::uint16_t mod1Mask = 1 << 3;
constexpr std::uint16_t mod2Mask = 1 << 4; // Num Lock on common layouts
constexpr std::uint16_t mod4Mask = 1 << 6;

const std::unordered_map<std::uint32_t, std::uint32_t>& table()
{
    static const std::unordered_map<std::uint32_t, std::uint32_t> map = {
        {0, XK_a}, {1, XK_s}, {2, XK_d}, {3, XK_f}, {4, XK_h}, {5, XK_g}, {6, XK_z}, {7, XK_x}, {8, XK_c},
        {9, XK_v}, {10, XK_section}, {11, XK_b}, {12, XK_q}, {13, XK_w}, {14, XK_e}, {15, XK_r}, {16, XK_y},
        {17, XK_t}, {18, XK_1}, {19, XK_2}, {20, XK_3}, {21, XK_4}, {22, XK_6}, {23, XK_5}, {24, XK_equal},
        {25, XK_9}, {26, XK_7}, {27, XK_minus}, {28, XK_8}, {29, XK_0}, {30, XK_bracketright}, {31, XK_o},
        {32, XK_u}, {33, XK_bracketleft}, {34, XK_i}, {35, XK_p}, {36, XK_Return}, {37, XK_l}, {38, XK_j},
        {39, XK_apostrophe}, {40, XK_k}, {41, XK_semicolon}, {42, XK_backslash}, {43, XK_comma}, {44, XK_slash},
        {45, XK_n}, {46, XK_m}, {47, XK_period}, {48, XK_Tab}, {49, XK_space}, {50, XK_grave},
        {51, XK_BackSpace}, {52, XK_KP_Enter}, {53, XK_Escape}, {54, XK_Super_R}, {55, XK_Super_L},
        {56, XK_Shift_L}, {57, XK_Caps_Lock}, {58, XK_Alt_L}, {59, XK_Control_L}, {60, XK_Shift_R},
        {61, XK_Alt_R}, {62, XK_Control_R}, {64, XK_F17}, {65, XK_KP_Decimal}, {67, XK_KP_Multiply},
        {69, XK_KP_Add}, {71, XK_Clear}, {72, XF86XK_AudioRaiseVolume}, {73, XF86XK_AudioLowerVolume},
        {74, XF86XK_AudioMute}, {75, XK_KP_Divide}, {76, XK_KP_Enter}, {78, XK_KP_Subtract}, {79, XK_F18},
        {80, XK_F19}, {81, XK_KP_Equal}, {82, XK_KP_0}, {83, XK_KP_1}, {84, XK_KP_2}, {85, XK_KP_3},
        {86, XK_KP_4}, {87, XK_KP_5}, {88, XK_KP_6}, {89, XK_KP_7}, {90, XK_F20}, {91, XK_KP_8}, {92, XK_KP_9},
        {93, XK_yen}, {94, XK_underscore}, {95, XK_KP_Separator}, {96, XK_F5}, {97, XK_F6}, {98, XK_F7},
        {99, XK_F3}, {100, XK_F8}, {101, XK_F9}, {102, XK_Eisu_toggle}, {103, XK_F11},
        {104, XK_Hiragana_Katakana}, {105, XK_F13}, {106, XK_F16}, {107, XK_F14}, {109, XK_F10},
        {110, XK_Menu}, {111, XK_F12}, {113, XK_F15}, {114, XK_Insert}, {115, XK_Home}, {116, XK_Prior},
        {117, XK_Delete}, {118, XK_F4}, {119, XK_End}, {120, XK_F2}, {121, XK_Next}, {122, XK_F1},
        {123, XK_Left}, {124, XK_Right}, {125, XK_Down}, {126, XK_Up},
    };
    return map;
}

} // namespace

std::optional<std::uint32_t> keysymForKeyCode(std::uint32_t macKeyCode)
{
    const auto& map = table();
    const auto it = map.find(macKeyCode);
    if (it == map.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::uint32_t> keyCodeForKeysym(std::uint32_t keysym)
{
    static const std::unordered_map<std::uint32_t, std::uint32_t> reverse = [] {
        std::unordered_map<std::uint32_t, std::uint32_t> out;
        for (const auto& [code, sym] : table()) {
            const auto it = out.find(sym);
            if (it == out.end() || code < it->second)
                out[sym] = code;
        }
        return out;
    }();
    if (keysym >= XK_A && keysym <= XK_Z)
        keysym += XK_a - XK_A;
    const auto it = reverse.find(keysym);
    if (it == reverse.end())
        return std::nullopt;
    return it->second;
}

std::uint16_t xModifiersForCarbon(std::uint32_t carbonMask)
{
    std::uint16_t mods = 0;
    if (carbonMask & 0x100)
        mods |= mod4Mask;
    if (carbonMask & 0x200)
        mods |= shiftMask;
    if (carbonMask & 0x800)
        mods |= mod1Mask;
    if (carbonMask & 0x1000)
        mods |= controlMask;
    return mods;
}

std::array<std::uint16_t, 4> lockVariants(std::uint16_t xModifiers)
{
    return {xModifiers, static_cast<std::uint16_t>(xModifiers | lockMask),
            static_cast<std::uint16_t>(xModifiers | mod2Mask),
            static_cast<std::uint16_t>(xModifiers | lockMask | mod2Mask)};
}

std::uint16_t significantModifiers(std::uint16_t eventState)
{
    return eventState & (shiftMask | controlMask | mod1Mask | mod4Mask);
}

} // namespace tarvio::MacKeyMap
