#include "model/settingscoding.h"
#include "model/tarviosettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace tarvio;
using nlohmann::json;

namespace {

TarvioSettings decode(const json& j) { return TarvioSettings::fromJson(j); }

// A record the current version wrote, with some members replaced.
json current(const json& changes = json::object())
{
    json j = TarvioSettings().toJson();
    for (const auto& [key, value] : changes.items())
        j[key] = value;
    return j;
}

} // namespace

TEST(TarvioSettings, NewRecordEncodesEveryFieldWithItsJsonType)
{
    const json j = TarvioSettings().toJson();
    EXPECT_EQ(j.size(), 139u);
    EXPECT_EQ(j.at("theme"), "dark");
    EXPECT_TRUE(j.at("layoutRevision").is_number_integer());
    EXPECT_EQ(j.at("layoutRevision"), 14);
    EXPECT_EQ(j.at("tabCatalogVersion"), 4);
    EXPECT_TRUE(j.at("panelWidth").is_number_float());
    EXPECT_TRUE(j.at("homeColumns").is_number_float());
    EXPECT_EQ(j.at("homeColumns"), 0.0);
    EXPECT_TRUE(j.at("displayID").is_number_unsigned());
    EXPECT_EQ(j.at("shortcutSelection"), json::array());
    EXPECT_EQ(j.at("extra").size(), 38u);
    EXPECT_EQ(j.at("alertSounds"),
              (json{{"agentApprovals", "Glass"}, {"aiUsage", "Glass"}, {"calls", "none"}, {"messages", "none"},
                    {"timers", "Glass"}, {"battery", "none"}, {"files", "none"}, {"updates", "none"},
                    {"everythingElse", "none"}}));
    EXPECT_EQ(j.at("globalShortcuts").size(), 16u);
    EXPECT_EQ(j.at("globalShortcuts").at("openIsland"), (json{{"keyCode", 49}, {"modifiers", 6144}, {"enabled", true}}));
    EXPECT_EQ(j.at("pomodoroCharacter"), "Sorrel");
    EXPECT_EQ(j.at("homeWidgetOrder"), (json{"media", "weather", "calendar", "camera", "battery"}));
    for (const auto& [key, value] : j.items())
        EXPECT_FALSE(value.is_null()) << key;
}

TEST(TarvioSettings, CurrentRecordRoundTripsUnchanged)
{
    TarvioSettings s;
    s.panelWidth = 900.5;
    s.hiddenTabs = {"Stocks"};
    s.shortcutSelection = {QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"))};
    s.homeWidgetSizes["media"] = {2, 3};
    s.extra.spaceNames["ABC"] = "Work";
    s.globalShortcuts["palette"] = {35, GlobalShortcutBinding::command, false};
    const json j = s.toJson();
    EXPECT_EQ(j.at("shortcutSelection").at(0), "1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    EXPECT_EQ(decode(j), s);
}

TEST(TarvioSettings, EmptyObjectDecodesToDefaultsWithoutDynamicHeight)
{
    TarvioSettings expected;
    expected.dynamicHeight = false;
    const TarvioSettings s = decode(json::object());
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.toJson().size(), 139u);
}

TEST(TarvioSettings, CurrentRevisionKeepsTheOrderBuiltFromEarlierSwitches)
{
    const TarvioSettings s = decode({{"layoutRevision", 14}, {"tabCatalogVersion", 4}, {"extra", json::object()}});
    TarvioSettings expected;
    expected.homeWidgetOrder = {"media", "focus", "volume"};
    EXPECT_EQ(s, expected);

    const TarvioSettings noMusic = decode({{"layoutRevision", 14}, {"homeMusic", false}, {"homeVolume", false}});
    EXPECT_EQ(noMusic.homeWidgetOrder, QStringList{"focus"});
}

TEST(TarvioSettings, LaterRevisionIsReadWithoutMigrationAndCarriesCurrentNumbers)
{
    const TarvioSettings s = decode(current({{"layoutRevision", 20}, {"tabCatalogVersion", 9}, {"hiddenTabs", json::array()},
                                             {"hoverCloseDelay", 0.3}, {"openOnHover", true}}));
    EXPECT_EQ(s.layoutRevision, 14);
    EXPECT_EQ(s.tabCatalogVersion, 4);
    EXPECT_TRUE(s.hiddenTabs.isEmpty());
    EXPECT_EQ(s.hoverCloseDelay, 0.3);
    EXPECT_TRUE(s.openOnHover);
}

struct LayoutCase {
    const char* name;
    json stored;
    std::function<void(const TarvioSettings&)> check;
};

class LayoutMigration : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutMigration, Applies) { GetParam().check(decode(GetParam().stored)); }

INSTANTIATE_TEST_SUITE_P(
    TarvioSettings, LayoutMigration,
    testing::Values(
        LayoutCase{"OldPanelSizeAndCloseDelay",
                   {{"layoutRevision", 4}, {"panelWidth", 856}, {"panelHeight", 294}, {"hoverCloseDelay", 0.3}},
                   [](const TarvioSettings& s) {
                       EXPECT_EQ(s.panelWidth, 820);
                       EXPECT_EQ(s.panelHeight, 250);
                       EXPECT_EQ(s.hoverCloseDelay, 0.9);
                   }},
        LayoutCase{"PanelWidthKeptAfterRevision4", {{"layoutRevision", 5}, {"panelWidth", 856}, {"panelHeight", 294}},
                   [](const TarvioSettings& s) {
                       EXPECT_EQ(s.panelWidth, 856);
                       EXPECT_EQ(s.panelHeight, 294);
                   }},
        LayoutCase{"CloseDelayKeptAfterRevision10", {{"layoutRevision", 11}, {"hoverCloseDelay", 0.3}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.hoverCloseDelay, 0.3); }},
        LayoutCase{"RevealInFullscreenUpToRevision3", {{"layoutRevision", 3}, {"revealInFullscreen", false}},
                   [](const TarvioSettings& s) { EXPECT_TRUE(s.revealInFullscreen); }},
        LayoutCase{"RevealInFullscreenKeptAtRevision4", {{"layoutRevision", 4}, {"revealInFullscreen", false}},
                   [](const TarvioSettings& s) { EXPECT_FALSE(s.revealInFullscreen); }},
        LayoutCase{"DynamicHeightOffUpToRevision12", {{"layoutRevision", 12}, {"dynamicHeight", true}},
                   [](const TarvioSettings& s) { EXPECT_FALSE(s.dynamicHeight); }},
        LayoutCase{"DynamicHeightFromRevision13", {{"layoutRevision", 13}},
                   [](const TarvioSettings& s) { EXPECT_TRUE(s.dynamicHeight); }},
        LayoutCase{"ThreeCardHomeBecomesFiveCards", {{"layoutRevision", 5}, {"homeWidgetOrder", {"media", "focus", "volume"}}},
                   [](const TarvioSettings& s) {
                       EXPECT_EQ(s.homeWidgetOrder, (QStringList{"media", "weather", "calendar", "camera", "battery"}));
                   }},
        LayoutCase{"ThreeCardHomeKeptAtRevision6", {{"layoutRevision", 6}, {"homeWidgetOrder", {"media", "focus", "volume"}}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.homeWidgetOrder, (QStringList{"media", "focus", "volume"})); }},
        LayoutCase{"BatteryCardAppendedUpToRevision6",
                   {{"layoutRevision", 6}, {"homeWidgetOrder", {"media", "weather", "calendar", "camera"}}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.homeWidgetOrder.last(), "battery"); }},
        LayoutCase{"BatteryCardNotAppendedAtRevision7",
                   {{"layoutRevision", 7}, {"homeWidgetOrder", {"media", "weather", "calendar", "camera"}}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.homeWidgetOrder.size(), 4); }},
        LayoutCase{"CleanedOrderIsNotMigrated", {{"homeWidgetOrder", {"media", "media", "radio", "weather"}}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.homeWidgetOrder, (QStringList{"media", "weather"})); }},
        LayoutCase{"MediaPreviewOnUpToRevision11", {{"layoutRevision", 11}, {"mediaPreviewOnHover", false}},
                   [](const TarvioSettings& s) { EXPECT_TRUE(s.mediaPreviewOnHover); }},
        LayoutCase{"MediaPreviewKeptAtRevision12", {{"layoutRevision", 12}, {"mediaPreviewOnHover", false}},
                   [](const TarvioSettings& s) { EXPECT_FALSE(s.mediaPreviewOnHover); }},
        LayoutCase{"HoverOpenResetUpToRevision9", {{"layoutRevision", 9}, {"openOnHover", true}, {"hoverOpenDelay", 0.5}},
                   [](const TarvioSettings& s) {
                       EXPECT_FALSE(s.openOnHover);
                       EXPECT_EQ(s.hoverOpenDelay, 0);
                   }},
        LayoutCase{"HoverOpenKeptAtRevision10", {{"layoutRevision", 10}, {"openOnHover", true}, {"hoverOpenDelay", 0.5}},
                   [](const TarvioSettings& s) {
                       EXPECT_TRUE(s.openOnHover);
                       EXPECT_EQ(s.hoverOpenDelay, 0.5);
                   }},
        LayoutCase{"NullRevisionCountsAsOne", {{"layoutRevision", nullptr}, {"panelWidth", 856}},
                   [](const TarvioSettings& s) { EXPECT_EQ(s.panelWidth, 820); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    json stored;
    std::function<void(const TarvioSettings&)> check;
};

class DecodedValue : public testing::TestWithParam<ValueCase> {};

TEST_P(DecodedValue, IsCorrected) { GetParam().check(decode(current(GetParam().stored))); }

INSTANTIATE_TEST_SUITE_P(
    TarvioSettings, DecodedValue,
    testing::Values(
        ValueCase{"TextScaleAboveRange", {{"textScale", 3}}, [](const auto& s) { EXPECT_EQ(s.textScale, 1.3); }},
        ValueCase{"IdlePillScaleBelowRange", {{"idlePillScale", 0.1}}, [](const auto& s) { EXPECT_EQ(s.idlePillScale, 0.7); }},
        ValueCase{"HomeColumnsNegative", {{"homeColumns", -2}}, [](const auto& s) { EXPECT_EQ(s.homeColumns, 0); }},
        ValueCase{"ClosedHeightAdjustment", {{"closedHeightAdjustment", -9}}, [](const auto& s) { EXPECT_EQ(s.closedHeightAdjustment, -6); }},
        ValueCase{"FillAngle", {{"customPanelFillAngle", 400}, {"customIslandFillAngle", -1}},
                  [](const auto& s) {
                      EXPECT_EQ(s.customPanelFillAngle, 360);
                      EXPECT_EQ(s.customIslandFillAngle, 0);
                  }},
        ValueCase{"SpringsClamped", {{"openResponse", 9}, {"closeDamping", 0}},
                  [](const auto& s) {
                      EXPECT_EQ(s.openResponse, 2.0);
                      EXPECT_EQ(s.closeDamping, 0.05);
                  }},
        ValueCase{"ClipboardLimit", {{"clipboardLimit", 5000}, {"clipboardRetentionDays", -3}},
                  [](const auto& s) {
                      EXPECT_EQ(s.clipboardLimit, 200);
                      EXPECT_EQ(s.clipboardRetentionDays, 0);
                  }},
        ValueCase{"ReminderMinutes", {{"lookAwayReminderMinutes", 0}, {"waterReminderMinutes", 1000}},
                  [](const auto& s) {
                      EXPECT_EQ(s.lookAwayReminderMinutes, 1);
                      EXPECT_EQ(s.waterReminderMinutes, 240);
                  }},
        ValueCase{"TimerAndCalendar", {{"timerDurationMinutes", 0}, {"calendarMinutesBefore", 99}},
                  [](const auto& s) {
                      EXPECT_EQ(s.timerDurationMinutes, 1);
                      EXPECT_EQ(s.calendarMinutesBefore, 60);
                  }},
        ValueCase{"PomodoroPeriods", {{"pomodoroWork", 0}, {"pomodoroBreak", -5}, {"pomodoroLongBreak", 600}, {"pomodoroLongBreakEvery", 0}},
                  [](const auto& s) {
                      EXPECT_EQ(s.pomodoroWork, 1);
                      EXPECT_EQ(s.pomodoroBreak, 1);
                      EXPECT_EQ(s.pomodoroLongBreak, 120);
                      EXPECT_EQ(s.pomodoroLongBreakEvery, 1);
                  }},
        ValueCase{"PomodoroLongBreakEveryCapped", {{"pomodoroLongBreakEvery", 1e9}},
                  [](const auto& s) { EXPECT_EQ(s.pomodoroLongBreakEvery, 12); }},
        ValueCase{"BannerDuration", {{"bannerDuration", 0}}, [](const auto& s) { EXPECT_EQ(s.bannerDuration, 1); }},
        ValueCase{"BannerDurationLong", {{"bannerDuration", 3600}}, [](const auto& s) { EXPECT_EQ(s.bannerDuration, 60); }},
        ValueCase{"BatteryThresholds", {{"batteryThreshold", -10}, {"fullChargeThreshold", 140}},
                  [](const auto& s) {
                      EXPECT_EQ(s.batteryThreshold, 0);
                      EXPECT_EQ(s.fullChargeThreshold, 100);
                  }},
        ValueCase{"PresetIsCaseSensitive", {{"liquidGlassPreset", "graphite"}}, [](const auto& s) { EXPECT_EQ(s.liquidGlassPreset, "Graphite"); }},
        ValueCase{"PresetKept", {{"liquidGlassPreset", "Mist"}}, [](const auto& s) { EXPECT_EQ(s.liquidGlassPreset, "Mist"); }},
        ValueCase{"AnimationFeel", {{"animationFeel", "Wobbly"}}, [](const auto& s) { EXPECT_EQ(s.animationFeel, "Calm"); }},
        ValueCase{"TimeFormatKept", {{"timeFormat", "24-Hour"}}, [](const auto& s) { EXPECT_EQ(s.timeFormat, "24-Hour"); }},
        ValueCase{"TimeFormatReplaced", {{"timeFormat", "24h"}}, [](const auto& s) { EXPECT_EQ(s.timeFormat, "System"); }},
        ValueCase{"CompanionKept", {{"pomodoroCharacter", "Birch"}}, [](const auto& s) { EXPECT_EQ(s.pomodoroCharacter, "Birch"); }},
        ValueCase{"CompanionCustom", {{"pomodoroCharacter", "Custom"}}, [](const auto& s) { EXPECT_EQ(s.pomodoroCharacter, "Custom"); }},
        ValueCase{"CompanionUnknown", {{"pomodoroCharacter", "Dragon"}}, [](const auto& s) { EXPECT_EQ(s.pomodoroCharacter, "Sorrel"); }},
        ValueCase{"ThemeNeverRead", {{"theme", 7}}, [](const auto& s) { EXPECT_EQ(s.theme, "dark"); }},
        ValueCase{"BrightnessFollowsVolume", {{"showVolumeHUD", false}, {"showBrightnessHUD", nullptr}},
                  [](const auto& s) {
                      EXPECT_FALSE(s.showVolumeHUD);
                      EXPECT_FALSE(s.showBrightnessHUD);
                  }},
        ValueCase{"BrightnessStoredWins", {{"showVolumeHUD", false}, {"showBrightnessHUD", true}},
                  [](const auto& s) { EXPECT_TRUE(s.showBrightnessHUD); }},
        ValueCase{"MenuBarTabs", {{"menuBarTabs", {"Home", "Media", "Media", "Nope", "Calculator"}}},
                  [](const auto& s) { EXPECT_EQ(s.menuBarTabs, (QStringList{"Media", "Calculator"})); }},
        ValueCase{"HomeOrderCappedAtTwelve",
                  {{"homeWidgetOrder", {"media", "weather", "calendar", "camera", "battery", "system", "shelf", "focus",
                                        "volume", "clipboard", "notes", "assistant", "stopwatch", "tools"}}},
                  [](const auto& s) {
                      EXPECT_EQ(s.homeWidgetOrder.size(), 12);
                      EXPECT_EQ(s.homeWidgetOrder.last(), "assistant");
                  }},
        ValueCase{"ShortcutSelectionRepeats",
                  {{"shortcutSelection", {"1B4E28BA-2FA1-11D2-883F-0016D3CCA427", "1b4e28ba-2fa1-11d2-883f-0016d3cca427"}}},
                  [](const auto& s) { EXPECT_EQ(s.shortcutSelection.size(), 1); }},
        ValueCase{"AlertSoundsFilledKeepingOthers", {{"alertSounds", {{"timers", "Ping"}, {"calls", "custom:/tmp/a.aiff"}, {"legacy", "Tink"}}}},
                  [](const auto& s) {
                      EXPECT_EQ(s.alertSounds.size(), 10u);
                      EXPECT_EQ(s.alertSounds.at("timers"), "Ping");
                      EXPECT_EQ(s.alertSounds.at("calls"), "custom:/tmp/a.aiff");
                      EXPECT_EQ(s.alertSounds.at("aiUsage"), "Glass");
                      EXPECT_EQ(s.alertSounds.at("legacy"), "Tink");
                  }},
        ValueCase{"UncheckedTextsKept", {{"placement", "sideways"}, {"displayID", 4294967295u}, {"minimalTabs", {"Nope"}}},
                  [](const auto& s) {
                      EXPECT_EQ(s.placement, "sideways");
                      EXPECT_EQ(s.displayID, 4294967295u);
                      EXPECT_EQ(s.minimalTabs, QStringList{"Nope"});
                  }},
        ValueCase{"UnknownMembersIgnored", {{"somethingNew", {1, 2}}}, [](const auto& s) { EXPECT_EQ(s, TarvioSettings()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TarvioSettings, StoredShortcutsAreFilteredOntoTheDefaults)
{
    struct Case {
        const char* name;
        json binding;
        bool replaces;
    } cases[] = {
        {"ValidBinding", {{"keyCode", 35}, {"modifiers", 256}, {"enabled", true}}, true},
        {"KeyCode127", {{"keyCode", 127}, {"modifiers", 256}, {"enabled", true}}, false},
        {"KeyCode200", {{"keyCode", 200}, {"modifiers", 256}, {"enabled", true}}, false},
        {"UnknownModifierBit", {{"keyCode", 35}, {"modifiers", 65536}, {"enabled", true}}, false},
        {"NoModifiers", {{"keyCode", 35}, {"modifiers", 0}, {"enabled", true}}, true},
        {"DisabledKept", {{"keyCode", 35}, {"modifiers", 6144 | 512}, {"enabled", false}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json stored = json::object();
        stored["globalShortcuts"] = {{"palette", c.binding}, {"notes", {{"keyCode", 1}, {"modifiers", 256}, {"enabled", true}}},
                                     {"retired", {{"keyCode", 2}, {"modifiers", 256}, {"enabled", true}}}};
        const TarvioSettings s = decode(current(stored));
        const GlobalShortcutBinding expected = c.replaces ? globalShortcutBindingFromJson(c.binding)
                                                          : defaultBinding(GlobalShortcutAction::palette);
        EXPECT_EQ(s.globalShortcuts.at("palette"), expected);
        EXPECT_EQ(s.globalShortcuts.at("notes"), (GlobalShortcutBinding{1, 256, true}));
        EXPECT_EQ(s.globalShortcuts.size(), 16u);
        EXPECT_FALSE(s.globalShortcuts.contains("retired"));
    }
}

TEST(TarvioSettings, CardSizeMissingAMemberIsDroppedAlone)
{
    const struct {
        const char* name;
        json entry;
    } cases[] = {
        {"WithoutRows", {{"columns", 2}}},
        {"WithoutColumns", {{"rows", 3}}},
        {"NullRows", {{"columns", 2}, {"rows", nullptr}}},
        {"Empty", json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json stored = json::object();
        stored["homeWidgetSizes"] = {{"media", c.entry}, {"weather", {{"columns", 2}, {"rows", 1}}}};
        stored["panelWidth"] = 1100;
        const auto s = TarvioSettings::decoded(QByteArray::fromStdString(current(stored).dump()));
        ASSERT_TRUE(s.has_value()) << "one card's size must not cost the record";
        EXPECT_FALSE(s->homeWidgetSizes.contains("media"));
        EXPECT_EQ(s->homeWidgetSizes.at("weather"), (HomeWidgetSize{2, 1}));
        EXPECT_EQ(s->panelWidth, 1100);
    }
}

TEST(TarvioSettings, MembersOfTheWrongTypeFailTheWholeRecord)
{
    const struct {
        const char* name;
        json stored;
    } cases[] = {
        {"StringForDouble", {{"panelWidth", "wide"}}},
        {"NumberForBool", {{"greeting", 1}}},
        {"NumberForString", {{"accent", 10}}},
        {"StringInList", {{"hiddenTabs", {"Stocks", 3}}}},
        {"ObjectForList", {{"minimalTabs", json::object()}}},
        {"NegativeDisplay", {{"displayID", -1}}},
        {"FractionalRevision", {{"layoutRevision", 13.5}}},
        {"StringCatalogVersion", {{"tabCatalogVersion", "4"}}},
        {"CardSizeFractional", {{"homeWidgetSizes", {{"media", {{"columns", 2.5}, {"rows", 1}}}}}}},
        {"BindingWithoutEnabled", {{"globalShortcuts", {{"palette", {{"keyCode", 35}, {"modifiers", 256}}}}}}},
        {"UnknownActionWithoutEnabled", {{"globalShortcuts", {{"retired", {{"keyCode", 35}, {"modifiers", 256}}}}}}},
        {"ExtraWrongType", {{"extra", {{"knockEnabled", "yes"}}}}},
        {"ExtraNotObject", {{"extra", true}}},
        {"NotAUuid", {{"shortcutSelection", {"not-a-uuid"}}}},
        {"AlertSoundNumber", {{"alertSounds", {{"timers", 3}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decode(current(c.stored)), SettingsDecodeError);
        const json j = current(c.stored);
        const std::string text = j.dump();
        EXPECT_FALSE(TarvioSettings::decoded(QByteArray::fromStdString(text)).has_value());
    }
    EXPECT_FALSE(TarvioSettings::decoded("not json").has_value());
    EXPECT_FALSE(TarvioSettings::decoded("[1, 2]").has_value());
    EXPECT_FALSE(TarvioSettings::decoded("").has_value());
}

TEST(TarvioSettings, TabCatalogueMigrationsAppendNewTabsOnce)
{
    const struct {
        const char* name;
        json stored;
        QStringList hidden;
    } cases[] = {
        {"Version3WithoutExtra", {{"tabCatalogVersion", 3}, {"hiddenTabs", json::array()}},
         {"Translate", "Terminal", "Activity", "AI usage", "Stocks"}},
        {"Version3WithExtra", {{"tabCatalogVersion", 3}, {"hiddenTabs", json::array()}, {"extra", json::object()}}, {"Translate"}},
        {"Version1", {{"tabCatalogVersion", 1}, {"hiddenTabs", {"Emoji"}}, {"extra", json::object()}},
         {"Emoji", "Launcher", "Apple Shortcuts", "To-do", "Translate"}},
        {"MissingVersion", {{"hiddenTabs", {"Media"}}, {"extra", json::object()}},
         {"Media", "Launcher", "Apple Shortcuts", "To-do", "Emoji", "Translate"}},
        {"NullExtraCountsAsPresent", {{"tabCatalogVersion", 4}, {"hiddenTabs", json::array()}, {"extra", nullptr}}, {}},
        {"CurrentVersion", {{"tabCatalogVersion", 4}, {"hiddenTabs", json::array()}, {"extra", json::object()}}, {}},
        {"MissingListTakesDefault", {{"tabCatalogVersion", 4}, {"extra", json::object()}}, TarvioSettings().hiddenTabs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.stored).hiddenTabs, c.hidden);
    }
}

TEST(TarvioSettings, EqualityFollowsEveryField)
{
    TarvioSettings a, b;
    EXPECT_EQ(a, b);
    b.extra.petScale = 1.5;
    EXPECT_NE(a, b);

    a = b = TarvioSettings();
    a.hiddenTabs = {"Stocks", "Emoji"};
    b.hiddenTabs = {"Emoji", "Stocks"};
    EXPECT_NE(a, b);

    a = TarvioSettings();
    a.panelWidth = std::numeric_limits<double>::quiet_NaN();
    const TarvioSettings copy = a;
    EXPECT_NE(a, copy);
}

TEST(TarvioSettings, NumberJsonCannotHoldFailsEncoding)
{
    TarvioSettings s;
    s.panelHeight = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(s.encoded().has_value());
    s.panelHeight = 450;
    s.extra.usageBudget = std::nan("");
    EXPECT_FALSE(s.encoded().has_value());
}
