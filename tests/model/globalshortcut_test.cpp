#include "model/globalshortcut.h"
#include "model/settingscoding.h"

#include <gtest/gtest.h>

using namespace tarvio;
using nlohmann::json;

TEST(GlobalShortcutBinding, Labels)
{
    constexpr quint32 all = GlobalShortcutBinding::allModifiers;
    const struct {
        const char* name;
        GlobalShortcutBinding binding;
        QString label;
    } cases[] = {
        {"OpenIslandDefault", defaultBinding(GlobalShortcutAction::openIsland), QStringLiteral("Ctrl+Alt+Space")},
        {"SnapLeftDefault", defaultBinding(GlobalShortcutAction::snapLeft), QStringLiteral("Ctrl+Alt+Super+←")},
        {"HideIslandDefault", defaultBinding(GlobalShortcutAction::hideIsland), QStringLiteral("Ctrl+Alt+Esc")},
        {"UnnamedKey", {10, GlobalShortcutBinding::command, true}, QStringLiteral("Super+Key 10")},
        {"NoModifiers", {49, 0, true}, QStringLiteral("Space")},
        {"AllModifiersInOrder", {27, all, true}, QStringLiteral("Ctrl+Alt+Shift+Super+-")},
        {"Disabled", defaultBinding(GlobalShortcutAction::siri), QStringLiteral("—")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.binding.label(), c.label);
    }
    EXPECT_EQ(GlobalShortcutBinding::keyNames().size(), 68u);
}

TEST(GlobalShortcutAction, CatalogueAndDefaults)
{
    EXPECT_EQ(allGlobalShortcutActions().size(), 16);
    EXPECT_EQ(defaultGlobalShortcuts().size(), 16u);
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        EXPECT_EQ(globalShortcutActionFromRawValue(rawValue(a)), a);
    EXPECT_FALSE(globalShortcutActionFromRawValue("Palette").has_value());
    EXPECT_EQ(defaultBinding(GlobalShortcutAction::nextSpace), (GlobalShortcutBinding{124, 4096, false}));
    EXPECT_NE((GlobalShortcutBinding{49, 6144, true}), (GlobalShortcutBinding{49, 6144, false}));
    EXPECT_TRUE(isWindowSnap(GlobalShortcutAction::snapFull));
    EXPECT_FALSE(isWindowSnap(GlobalShortcutAction::nextSpace));
    EXPECT_EQ(bindingFor({}, GlobalShortcutAction::timer), defaultBinding(GlobalShortcutAction::timer));
}

TEST(GlobalShortcutBinding, JsonRequiresAllThreeMembers)
{
    EXPECT_EQ(globalShortcutBindingFromJson({{"keyCode", 49}, {"modifiers", 6144}, {"enabled", true}}),
              (GlobalShortcutBinding{49, 6144, true}));
    for (const char* missing : {"keyCode", "modifiers", "enabled"}) {
        json j = {{"keyCode", 49}, {"modifiers", 6144}, {"enabled", true}};
        j.erase(missing);
        EXPECT_THROW(globalShortcutBindingFromJson(j), SettingsDecodeError) << missing;
    }
    EXPECT_THROW(globalShortcutBindingFromJson({{"keyCode", -1}, {"modifiers", 0}, {"enabled", true}}), SettingsDecodeError);
}
