#include "settings/shortcutrecorder.h"

#include <gtest/gtest.h>

using namespace tarvio;
using Step = RecorderDecision::Step;

namespace {

constexpr RecorderModifiers none{};
constexpr RecorderModifiers shiftOnly{false, true, false, false};
constexpr RecorderModifiers controlOption{false, false, true, true};
constexpr RecorderModifiers all{true, true, true, true};
constexpr RecorderModifiers commandOnly{true, false, false, false};

GlobalShortcutMap withPaletteDisabled()
{
    GlobalShortcutMap map = defaultGlobalShortcuts();
    map[QStringLiteral("palette")].enabled = false;
    return map;
}

GlobalShortcutMap withSettingsDisabled()
{
    GlobalShortcutMap map = defaultGlobalShortcuts();
    map[QStringLiteral("settings")].enabled = false;
    return map;
}

struct DecisionCase {
    const char* name;
    GlobalShortcutAction action;
    GlobalShortcutMap shortcuts;
    quint32 keyCode;
    RecorderModifiers modifiers;
    Step step;
    GlobalShortcutBinding binding; // checked for clear and store
};

class RecorderDecisionTest : public testing::TestWithParam<DecisionCase> {};

TEST_P(RecorderDecisionTest, Decides)
{
    const DecisionCase& c = GetParam();
    const RecorderDecision d = decideRecorderKey(c.action, c.shortcuts, c.keyCode, c.modifiers);
    EXPECT_EQ(d.step, c.step);
    if (c.step == Step::clear || c.step == Step::store) {
        EXPECT_EQ(d.binding, c.binding);
    }
    EXPECT_EQ(d.error, c.step == Step::refuse ? QStringLiteral("This shortcut is already assigned.") : QString());
}

const GlobalShortcutMap defaults = defaultGlobalShortcuts();

INSTANTIATE_TEST_SUITE_P(
    Keys, RecorderDecisionTest,
    testing::Values(
        // Escape wins over everything, so the emergency quit can never be recorded.
        DecisionCase{"emergency_quit_cancels", GlobalShortcutAction::clipboard, defaults, 53,
                     {true, false, true, true}, Step::cancel, {}},
        DecisionCase{"escape_alone_cancels", GlobalShortcutAction::clipboard, defaults, 53, none, Step::cancel, {}},
        DecisionCase{"letter_alone_ignored", GlobalShortcutAction::clipboard, defaults, 40, none, Step::ignore, {}},
        DecisionCase{"shift_letter_ignored", GlobalShortcutAction::clipboard, defaults, 40, shiftOnly, Step::ignore,
                     {}},
        DecisionCase{"modifier_key_itself_ignored", GlobalShortcutAction::clipboard, defaults, 59, controlOption,
                     Step::ignore, {}},
        DecisionCase{"conflict_with_palette_default", GlobalShortcutAction::clipboard, defaults, 40, controlOption,
                     Step::refuse, {}},
        DecisionCase{"accepted_after_palette_disabled", GlobalShortcutAction::clipboard, withPaletteDisabled(), 40,
                     controlOption, Step::store, {40, 6144, true}},
        DecisionCase{"own_combination_accepted", GlobalShortcutAction::palette, defaults, 40, controlOption,
                     Step::store, {40, 6144, true}},
        DecisionCase{"own_disabled_combination_re_enabled", GlobalShortcutAction::palette, withPaletteDisabled(), 40,
                     controlOption, Step::store, {40, 6144, true}},
        DecisionCase{"same_keys_other_mask_is_free", GlobalShortcutAction::clipboard, defaults, 40, commandOnly,
                     Step::store, {40, 256, true}},
        DecisionCase{"mask_holds_all_four_modifiers", GlobalShortcutAction::clipboard, defaults, 9, all, Step::store,
                     {9, 256 | 512 | 2048 | 4096, true}},
        // Disabled defaults (siri's Control-Option-I) never count as taken.
        DecisionCase{"disabled_default_is_free", GlobalShortcutAction::clipboard, defaults, 34, controlOption,
                     Step::store, {34, 6144, true}},
        DecisionCase{"disabled_stored_binding_is_free", GlobalShortcutAction::clipboard, withSettingsDisabled(), 1,
                     controlOption, Step::store, {1, 6144, true}},
        DecisionCase{"missing_entry_uses_default_for_conflicts", GlobalShortcutAction::clipboard, GlobalShortcutMap{},
                     4, controlOption, Step::refuse, {}},
        DecisionCase{"delete_clears_keeping_keys", GlobalShortcutAction::palette, defaults, 51, none, Step::clear,
                     {40, 6144, false}},
        DecisionCase{"forward_delete_with_modifiers_clears", GlobalShortcutAction::nextSpace, defaults, 117, all,
                     Step::clear, {124, 4096, false}}),
    [](const auto& info) { return std::string(info.param.name); });

const Translate asIs = [](const QString& s) { return s; };

struct LabelCase {
    const char* name;
    GlobalShortcutAction action;
    bool enabled;
    QString expected;
};

class RecorderLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(RecorderLabelTest, Label)
{
    const LabelCase& c = GetParam();
    GlobalShortcutMap map = defaultGlobalShortcuts();
    map[rawValue(c.action)].enabled = c.enabled;
    EXPECT_EQ(recorderBindingLabel(c.action, map, asIs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, RecorderLabelTest,
    testing::Values(LabelCase{"next_space_disabled", GlobalShortcutAction::nextSpace, false, "Not set"},
                    LabelCase{"previous_space_disabled", GlobalShortcutAction::previousSpace, false, "Not set"},
                    LabelCase{"next_space_enabled", GlobalShortcutAction::nextSpace, true, QString::fromUtf8("Ctrl+→")},
                    LabelCase{"palette_disabled", GlobalShortcutAction::palette, false, QString::fromUtf8("—")},
                    LabelCase{"palette_enabled", GlobalShortcutAction::palette, true, QString::fromUtf8("Ctrl+Alt+K")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecorderLabelTest, LabelIsTranslated)
{
    GlobalShortcutMap map = defaultGlobalShortcuts();
    map[QStringLiteral("nextSpace")].enabled = false;
    EXPECT_EQ(recorderBindingLabel(GlobalShortcutAction::nextSpace, map,
                                   [](const QString& s) { return QStringLiteral("<%1>").arg(s); }),
              QStringLiteral("<Not set>"));
}

TEST(RecorderHelpTextTest, RefusalThenFailureThenUsage)
{
    const QString refusal = QStringLiteral("This shortcut is already assigned.");
    EXPECT_EQ(recorderHelpText(refusal, true, asIs), refusal);
    EXPECT_EQ(recorderHelpText({}, true, asIs),
              QStringLiteral("This shortcut is used by another application. Choose a different key combination."));
    EXPECT_EQ(recorderHelpText({}, false, asIs), QStringLiteral("Click to record. Escape cancels; Delete clears."));
}

} // namespace
