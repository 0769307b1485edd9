// The secondary pages' rules: the exact page switch, slider texts in the
// user's locale, the Terminal tab's switch and button.
#include "settings/pages/secondary/extendedsettings.h"

#include "model/fake/fakeislandcontext.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(ExtendedSettings, PagesAreMatchedExactly)
{
    for (const char* page : {"Knock", "Activity", "Pointer", "Desktop pet", "Terminal", "Stocks", "AI usage",
                             "Connections", "Calls & messages"})
        EXPECT_EQ(ExtendedSettingsModel::view(page), page);
    for (const char* page : {"knock", "Desktop Pet", "Terminal ", "", "General"})
        EXPECT_EQ(ExtendedSettingsModel::view(page), "") << page;
}

TEST(ExtendedSettings, SliderTexts)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        double value;
        double step;
        const char* suffix;
        const QLocale& locale;
        const char* text;
    };
    const Case cases[] = {
        {1, 0.1, "\u00D7", english, "1.00\u00D7"},
        {0.25, 0.25, "\u00D7", english, "0.25\u00D7"},
        {1.5, 0.25, "\u00D7", german, "1,50\u00D7"},
        {10000, 100, "", english, "10,000"},
        {60000, 100, "", english, "60,000"}, // stored past the slider: shown as stored
        {240, 5, " min", english, "240 min"},
        {13, 1, " pt", german, "13 pt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtendedSettingsModel::sliderText(c.value, c.step, QString::fromUtf8(c.suffix), c.locale),
                  QString::fromUtf8(c.text));
}

TEST(ExtendedSettings, TerminalTabSwitchAndButton)
{
    FakeIslandContext island;
    QStringList calls;
    ExtendedSettingsModel model(island, {[&] { calls << (island.record.hiddenTabs.contains("Terminal") ? "hidden" : "shown"); }, {}});
    EXPECT_FALSE(model.terminalShown()); // hidden by default

    island.record.hiddenTabs = {"Terminal", "Stocks", "Terminal"};
    model.setTerminalShown(true);
    EXPECT_EQ(island.record.hiddenTabs, QStringList{"Stocks"});
    model.setTerminalShown(false);
    EXPECT_EQ(island.record.hiddenTabs, (QStringList{"Stocks", "Terminal"}));

    // The tab is shown before the island opens on it.
    model.openTerminal();
    EXPECT_EQ(calls, QStringList{"shown"});
    EXPECT_TRUE(model.terminalShown());
}

TEST(ExtendedSettings, OptionsStoredInEnglish)
{
    EXPECT_EQ(ExtendedSettingsModel::knockActions(),
              (QStringList{"Nothing", "Toggle island", "Play / pause", "Next track", "Previous track",
                           "Mute microphone", "Timer"}));
    EXPECT_EQ(ExtendedSettingsModel::knockKeys(), (QStringList{"Control", "Option", "Shift", "Command"}));
    EXPECT_TRUE(ExtendedSettingsModel::petCharacters().contains("Panda"));
}

} // namespace
} // namespace tarvio
