#include "model/extrapreferences.h"
#include "model/settingscoding.h"
#include "model/spaces.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace tarvio;
using nlohmann::json;

TEST(ExtraPreferences, EmptyObjectIsTheDefaultsAndRoundTrips)
{
    const ExtraPreferences e = ExtraPreferences::fromJson(json::object());
    EXPECT_EQ(e, ExtraPreferences());
    const json j = e.toJson();
    EXPECT_EQ(j.size(), 38u);
    EXPECT_EQ(ExtraPreferences::fromJson(j), e);
}

TEST(ExtraPreferences, NumbersAreClampedAndNullTakesTheDefault)
{
    const struct {
        const char* name;
        json stored;
        double ExtraPreferences::*field;
        double expected;
    } cases[] = {
        {"MovementGoalLow", {{"movementGoal", 50}}, &ExtraPreferences::movementGoal, 100},
        {"MovementGoalHigh", {{"movementGoal", 200000}}, &ExtraPreferences::movementGoal, 100000},
        {"TypingGoalNull", {{"typingGoal", nullptr}}, &ExtraPreferences::typingGoal, 10000},
        {"FocusGoalLow", {{"focusGoal", 1}}, &ExtraPreferences::focusGoal, 5},
        {"UsageBudgetLow", {{"usageBudget", 500}}, &ExtraPreferences::usageBudget, 1000},
        {"UsageBudgetHigh", {{"usageBudget", 1e12}}, &ExtraPreferences::usageBudget, 10000000},
        {"PetSpeedLow", {{"petSpeed", 0.1}}, &ExtraPreferences::petSpeed, 0.25},
        {"PetScaleHigh", {{"petScale", 5}}, &ExtraPreferences::petScale, 2},
        {"TerminalFontSizeHigh", {{"terminalFontSize", 30}}, &ExtraPreferences::terminalFontSize, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExtraPreferences::fromJson(c.stored).*c.field, c.expected);
    }
    EXPECT_FALSE(ExtraPreferences::fromJson({{"screenTime", false}}).screenTime);
    EXPECT_TRUE(ExtraPreferences::fromJson({{"screenTime", nullptr}}).screenTime);
    EXPECT_EQ(ExtraPreferences::fromJson({{"knockKey", "Hyper"}, {"unknown", 3}}).knockKey, "Hyper");
}

TEST(ExtraPreferences, WrongTypeFails)
{
    EXPECT_THROW(ExtraPreferences::fromJson({{"knockEnabled", "yes"}}), SettingsDecodeError);
    EXPECT_THROW(ExtraPreferences::fromJson({{"spaceNames", {{"a", 1}}}}), SettingsDecodeError);
    EXPECT_THROW(ExtraPreferences::fromJson({{"windowSnapDisplays", {{"A", {{"zones", "left"}}}}}}), SettingsDecodeError);
    EXPECT_THROW(ExtraPreferences::fromJson({{"windowSnapDisplays", {{"A", {{"tilesPerRow", 3.5}}}}}}), SettingsDecodeError);
    EXPECT_THROW(ExtraPreferences::fromJson(json::array()), SettingsDecodeError);
}

TEST(ExtraPreferences, WindowSnapDisplaysKeepTheSmallestUsableKeys)
{
    json displays = json::object();
    for (int i = 0; i < 40; ++i)
        displays[QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()] = {{"zones", {"left"}}};
    displays[""] = json::object();
    displays[std::string(101, 'A')] = json::object();
    displays["A\nB"] = json::object();
    const ExtraPreferences e = ExtraPreferences::fromJson({{"windowSnapDisplays", displays}});
    ASSERT_EQ(e.windowSnapDisplays.size(), 32u);
    EXPECT_EQ(e.windowSnapDisplays.begin()->first, "D00");
    EXPECT_EQ(e.windowSnapDisplays.rbegin()->first, "D31");

    const ExtraPreferences hundred = ExtraPreferences::fromJson({{"windowSnapDisplays", {{std::string(100, 'A'), json::object()}}}});
    EXPECT_EQ(hundred.windowSnapDisplays.size(), 1u);
}

TEST(ExtraPreferences, WindowSnapDisplayIsCleaned)
{
    const struct {
        const char* name;
        json stored;
        QList<WindowSnapZone> zones;
        qint64 tiles;
    } cases[] = {
        {"Absent", json::object(), WindowSnapDisplay::defaultZones(), 0},
        {"NullZones", {{"zones", nullptr}, {"tilesPerRow", 4}}, WindowSnapDisplay::defaultZones(), 4},
        {"EmptyStaysEmpty", {{"zones", json::array()}}, {}, 0},
        {"RepeatsAndUnknown", {{"zones", {"full", "middle", "left", "full"}}, {"tilesPerRow", 8}},
         {WindowSnapZone::full, WindowSnapZone::left}, 8},
        {"RowCountNotAllowed", {{"tilesPerRow", 7}}, WindowSnapDisplay::defaultZones(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowSnapDisplay d = windowSnapDisplayFromJson(c.stored);
        EXPECT_EQ(d.zones, c.zones);
        EXPECT_EQ(d.tilesPerRow, c.tiles);
        EXPECT_EQ(windowSnapDisplayFromJson(toJson(d)), d);
    }
}

TEST(ExtraPreferences, SpaceNamesAreCleaned)
{
    json names = {{"uuid-1", "  Work  "}, {"uuid-2", "   "}, {"", "Empty key"}, {std::string(201, 'k'), "Long key"},
                  {"uuid-3", "Two\nlines"}, {"uuid-4", std::string(65, 'n')}, {"uuid-5", std::string(64, 'n')}};
    const ExtraPreferences e = ExtraPreferences::fromJson({{"spaceNames", names}});
    const std::map<QString, QString> expected = {{"uuid-1", "Work"}, {"uuid-5", QString(64, 'n')}};
    EXPECT_EQ(e.spaceNames, expected);

    ExtraPreferences other = e;
    other.spaceNames["uuid-1"] = "Play";
    EXPECT_NE(other, e);
}

TEST(SpaceNamePolicy, KeepsTheFirst512Keys)
{
    std::map<QString, QString> names;
    for (int i = 0; i < 600; ++i)
        names[QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'))] = QStringLiteral("n");
    const auto cleaned = SpaceNamePolicy::cleanMap(names);
    ASSERT_EQ(cleaned.size(), 512u);
    EXPECT_EQ(cleaned.rbegin()->first, "k511");
    // Grapheme clusters count as one character each.
    EXPECT_TRUE(SpaceNamePolicy::clean(QString(64, QChar(0x00E9))).has_value());
    EXPECT_FALSE(SpaceNamePolicy::clean(QStringLiteral("a\tb")).has_value());
}

TEST(ExtraPreferences, PageKeysNameEveryKeyOnce)
{
    QSet<QString> seen;
    for (const auto& [page, keys] : ExtraPreferences::pageKeys()) {
        for (const QString& key : keys) {
            EXPECT_FALSE(seen.contains(key)) << key.toStdString();
            seen.insert(key);
        }
    }
    QSet<QString> fields;
    const json record = ExtraPreferences().toJson();
    for (const auto& [key, value] : record.items())
        fields.insert(QString::fromStdString(key));
    // Together the pages cover every key of the record.
    EXPECT_EQ(seen, fields);
}
