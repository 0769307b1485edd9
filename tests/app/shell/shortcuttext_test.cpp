// The shortcut a menu shows beside its entry.
#include "app/shell/shortcuttext.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(ShortcutTextTest, NamesKeysAsLinuxKeyboardsDo)
{
    using B = GlobalShortcutBinding;
    const struct {
        const char* name;
        GlobalShortcutBinding binding;
        const char* text;
    } cases[] = {
        {"ControlOptionSpace", {49, B::control | B::option, true}, "Ctrl+Alt+Space"},
        {"CommandIsSuper", {40, B::command | B::shift, true}, "Shift+Meta+K"},
        {"Escape", {53, B::control | B::option, true}, "Ctrl+Alt+Esc"},
        {"Arrow", {123, B::control | B::option | B::command, true}, "Ctrl+Alt+Meta+Left"},
        {"UnknownKey", {127, B::control, true}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shortcutText(c.binding).toStdString(), c.text);
    }
}

TEST(ShortcutTextTest, OnlyTheBindingThatWorksIsShown)
{
    TarvioSettings s;
    EXPECT_EQ(workingShortcutText(s, {}, GlobalShortcutAction::openIsland), QStringLiteral("Ctrl+Alt+Space"));
    EXPECT_EQ(workingShortcutText(s, {rawValue(GlobalShortcutAction::openIsland)}, GlobalShortcutAction::openIsland),
              QString()) << "a combination another program holds is shown as if it worked";
    s.globalShortcuts[rawValue(GlobalShortcutAction::palette)].enabled = false;
    EXPECT_EQ(workingShortcutText(s, {}, GlobalShortcutAction::palette), QString());
    s.globalShortcuts[rawValue(GlobalShortcutAction::settings)] = {43, GlobalShortcutBinding::command, true};
    EXPECT_EQ(workingShortcutText(s, {}, GlobalShortcutAction::settings), QStringLiteral("Meta+,"));
}

} // namespace
