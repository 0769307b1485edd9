#include "platform/linux/mackeymap.h"

#include <X11/XF86keysym.h>
#include <optional>
#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct KeyCase {
    const char* name;
    std::uint32_t macKeyCode;
    std::uint32_t keysym;
};

class MacKeyMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(MacKeyMapTest, Keysym)
{
    EXPECT_EQ(MacKeyMap::keysymForKeyCode(GetParam().macKeyCode), GetParam().keysym);
}

// Positions that differ from alphabetical order are where a table goes wrong.
INSTANTIATE_TEST_SUITE_P(
    Keys, MacKeyMapTest,
    testing::Values(KeyCase{"a", 0, XK_a}, KeyCase{"s", 1, XK_s}, KeyCase{"h", 4, XK_h}, KeyCase{"g", 5, XK_g},
                    KeyCase{"v", 9, XK_v}, KeyCase{"t", 17, XK_t}, KeyCase{"digit6", 22, XK_6},
                    KeyCase{"digit5", 23, XK_5}, KeyCase{"minus", 27, XK_minus}, KeyCase{"k", 40, XK_k},
                    KeyCase{"return", 36, XK_Return}, KeyCase{"tab", 48, XK_Tab}, KeyCase{"space", 49, XK_space},
                    KeyCase{"grave", 50, XK_grave}, KeyCase{"delete", 51, XK_BackSpace},
                    KeyCase{"escape", 53, XK_Escape}, KeyCase{"forward_delete", 117, XK_Delete},
                    KeyCase{"f1", 122, XK_F1}, KeyCase{"f3", 99, XK_F3}, KeyCase{"f12", 111, XK_F12},
                    KeyCase{"left", 123, XK_Left}, KeyCase{"right", 124, XK_Right}, KeyCase{"down", 125, XK_Down},
                    KeyCase{"up", 126, XK_Up}, KeyCase{"keypad5", 87, XK_KP_5}, KeyCase{"keypad8", 91, XK_KP_8},
                    KeyCase{"volume_up", 72, XF86XK_AudioRaiseVolume}, KeyCase{"page_down", 121, XK_Next}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacKeyMapTableTest, CodesWithoutKeyHaveNoKeysym)
{
    EXPECT_FALSE(MacKeyMap::keysymForKeyCode(63));  // Function
    EXPECT_FALSE(MacKeyMap::keysymForKeyCode(127));
    EXPECT_FALSE(MacKeyMap::keysymForKeyCode(1000));
}

TEST(MacKeyMapTableTest, EveryNamedKeyOfTheShortcutCatalogueHasAKeysym)
{
    // The key codes the shortcut labels name (letters, digits, punctuation,
    // editing keys, function keys and arrows).
    for (std::uint32_t code : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u,
                               19u, 20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u, 30u, 31u, 32u, 33u, 34u,
                               35u, 36u, 37u, 38u, 39u, 40u, 41u, 42u, 43u, 44u, 45u, 46u, 47u, 48u, 49u, 50u,
                               51u, 53u, 96u, 97u, 98u, 99u, 100u, 101u, 103u, 109u, 111u, 118u, 120u, 122u,
                               123u, 124u, 125u, 126u}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(MacKeyMap::keysymForKeyCode(code));
    }
}

TEST(MacKeyMapModifiersTest, CarbonMasksAndLockVariants)
{
    constexpr std::uint16_t shift = 1, lock = 2, control = 4, mod1 = 8, mod2 = 16, mod4 = 64;
    EXPECT_EQ(MacKeyMap::xModifiersForCarbon(0x1000 | 0x800), control | mod1);
    EXPECT_EQ(MacKeyMap::xModifiersForCarbon(0x100 | 0x200), mod4 | shift);
    EXPECT_EQ(MacKeyMap::xModifiersForCarbon(0x10000), 0);
    const auto v = MacKeyMap::lockVariants(control | mod1);
    EXPECT_EQ(v[0], control | mod1);
    EXPECT_EQ(v[1], control | mod1 | lock);
    EXPECT_EQ(v[2], control | mod1 | mod2);
    EXPECT_EQ(v[3], control | mod1 | lock | mod2);
    // Caps Lock, Num Lock and other lock-like bits do not decide the binding.
    EXPECT_EQ(MacKeyMap::significantModifiers(control | mod1 | lock | mod2 | 128), control | mod1);
}

} // namespace

struct ReverseCase {
    const char* name;
    std::uint32_t keysym;
    std::optional<std::uint32_t> macKeyCode;
};

class MacKeyMapReverseTest : public testing::TestWithParam<ReverseCase> {};

TEST_P(MacKeyMapReverseTest, KeyCode)
{
    EXPECT_EQ(MacKeyMap::keyCodeForKeysym(GetParam().keysym), GetParam().macKeyCode);
}

// A recorded press arrives as a keysym; Shift turns letters upper case.
INSTANTIATE_TEST_SUITE_P(
    Keysyms, MacKeyMapReverseTest,
    testing::Values(ReverseCase{"lower_k", XK_k, 40}, ReverseCase{"upper_k", XK_K, 40},
                    ReverseCase{"upper_a", XK_A, 0}, ReverseCase{"digit6", XK_6, 22},
                    ReverseCase{"backspace_is_delete", XK_BackSpace, 51},
                    ReverseCase{"delete_is_forward_delete", XK_Delete, 117}, ReverseCase{"escape", XK_Escape, 53},
                    ReverseCase{"left", XK_Left, 123},
                    ReverseCase{"keypad_enter_takes_lower_code", XK_KP_Enter, 52},
                    ReverseCase{"unknown", XK_exclam, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MacKeyMapTableTest, ReverseLookupRoundTripsEveryKeyCode)
{
    for (std::uint32_t code = 0; code < 127; ++code) {
        const auto sym = MacKeyMap::keysymForKeyCode(code);
        if (!sym || code == 76) // the second Enter shares its keysym
            continue;
        SCOPED_TRACE(code);
        EXPECT_EQ(MacKeyMap::keyCodeForKeysym(*sym), code);
    }
}
