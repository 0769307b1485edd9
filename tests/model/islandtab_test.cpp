#include "model/islandtab.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QStringList allRawValues()
{
    QStringList raws;
    for (IslandTab t : allIslandTabs())
        raws.append(rawValue(t));
    return raws;
}

using T = IslandTab;

} // namespace

TEST(IslandTab, RawValuesAreExact)
{
    EXPECT_EQ(allIslandTabs().size(), 22);
    for (IslandTab t : allIslandTabs())
        EXPECT_EQ(islandTabFromRawValue(rawValue(t)), t);
    for (const char* raw : {"Tools", "calculator", "", "media", "Music"})
        EXPECT_FALSE(islandTabFromRawValue(QString::fromUtf8(raw)).has_value()) << raw;
    EXPECT_EQ(rawValue(T::usage), "AI usage");
    EXPECT_EQ(titleKey(T::music), "Now playing");
    EXPECT_EQ(menuBarEligibleTabs().size(), 16);
    for (IslandTab t : {T::home, T::settings, T::terminal, T::activity, T::usage, T::stocks})
        EXPECT_FALSE(isMenuBarEligible(t));
}

TEST(IslandTab, VisibleTabs)
{
    QStringList allButSettings = allRawValues();
    allButSettings.removeAll("Settings");
    QList<IslandTab> allButSettingsTabs = allIslandTabs();
    allButSettingsTabs.removeAll(T::settings);
    QList<IslandTab> everyTabSettingsLast = allButSettingsTabs;
    everyTabSettingsLast.append(T::settings);

    const struct {
        const char* name;
        QStringList hidden;
        QList<IslandTab> expected;
    } cases[] = {
        {"NothingHidden", {}, everyTabSettingsLast},
        {"EverythingHidden", allRawValues(), {T::home}},
        {"AllButSettingsHidden", allButSettings, {T::home, T::settings}},
        {"OnlySettingsHidden", {"Settings"}, allButSettingsTabs},
        {"WrongCaseHidesNothing", {"media", "Music"}, everyTabSettingsLast},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visibleTabs(c.hidden), c.expected);
    }
    QList<IslandTab> withoutMusic = everyTabSettingsLast;
    withoutMusic.removeAll(T::music);
    EXPECT_EQ(visibleTabs({"Media"}), withoutMusic);
}
