#include "settings/pages/settingsreset.h"

#include "model/alertsound.h"
#include "model/globalshortcut.h"
#include "settings/pages/settingspagetable.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace tarvio {
namespace {

GlobalShortcutBinding changed(GlobalShortcutAction action)
{
    GlobalShortcutBinding b = defaultBinding(action);
    b.enabled = !b.enabled;
    b.keyCode = 40;
    return b;
}

// A record whose every hot key and alert sound differs from the defaults,
// with a few settings of several pages changed.
TarvioSettings customised()
{
    TarvioSettings s;
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        s.globalShortcuts[rawValue(a)] = changed(a);
    for (AlertSoundCategory c : allAlertSoundCategories())
        s.alertSounds[rawValue(c)] = QStringLiteral("Tink");
    s.language = QStringLiteral("de");
    s.greeting = false;
    s.panelWidth = 900;
    s.cameraAlerts = false;
    s.spaceChangeAlerts = false;
    s.batteryAlerts = false;
    s.mediaDetection = false;
    s.timerDurationMinutes = 40;
    s.lockScreenPhotos = true;
    s.extra.knockEnabled = true;
    s.extra.pomodoroOnly = true;
    s.extra.windowSnap = true;
    s.extra.usageBudget = 500;
    s.extra.terminalFontSize = 18;
    s.hiddenTabs = {QStringLiteral("Activity"), QStringLiteral("Stocks")};
    return s;
}

// Which hot-key actions a reset put back to their defaults.
QStringList restoredShortcuts(const TarvioSettings& s)
{
    QStringList out;
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        if (bindingFor(s.globalShortcuts, a) == defaultBinding(a))
            out.append(rawValue(a));
    return out;
}

TEST(SettingsReset, HotKeysByPage)
{
    const TarvioSettings before = customised();
    QStringList all;
    for (GlobalShortcutAction a : allGlobalShortcutActions())
        all.append(rawValue(a));
    const QStringList window = {"snapLeft", "snapFull", "snapRight", "previousSpace", "nextSpace"};
    QStringList allButWindow = all;
    for (const QString& w : window)
        allButWindow.removeAll(w);

    struct Case {
        const char* page;
        QStringList restored;
    };
    const Case cases[] = {
        {"Keyboard shortcuts", all},
        {"General", allButWindow},
        {"Windows & spaces", {}},
        {"Timer", {}},
        {"Appearance", {}},
    };
    ASSERT_EQ(all.size(), 16);
    for (const Case& c : cases)
        EXPECT_EQ(restoredShortcuts(SettingsReset::restore(QString::fromUtf8(c.page), before)), c.restored) << c.page;
}

TEST(SettingsReset, AlertSoundsTimerAndNotifications)
{
    const TarvioSettings before = customised();
    // The Timer page's restore puts back its thirteen fields and nothing
    // else: no sound, no hot key, neither Pomodoro switch.
    const TarvioSettings timer = SettingsReset::restore(QStringLiteral("Timer"), before);
    for (AlertSoundCategory c : allAlertSoundCategories())
        EXPECT_EQ(timer.alertSounds.at(rawValue(c)), QStringLiteral("Tink")) << rawValue(c).toStdString();
    EXPECT_EQ(timer.timerDurationMinutes, TarvioSettings().timerDurationMinutes);
    EXPECT_TRUE(timer.extra.pomodoroOnly);
    EXPECT_EQ(timer.language, QStringLiteral("de"));

    const TarvioSettings notifications = SettingsReset::restore(QStringLiteral("Notifications"), before);
    EXPECT_EQ(notifications.alertSounds, TarvioSettings().alertSounds);
}

TEST(SettingsReset, PageKeysAndSharedKeys)
{
    const TarvioSettings before = customised();
    const TarvioSettings d;

    const TarvioSettings general = SettingsReset::restore(QStringLiteral("General"), before);
    EXPECT_EQ(general.language, d.language);
    EXPECT_EQ(general.greeting, d.greeting);
    EXPECT_EQ(general.panelWidth, 900);

    // Keys shown on two pages are reset by either.
    EXPECT_EQ(SettingsReset::restore(QStringLiteral("Language"), before).language, d.language);
    EXPECT_TRUE(SettingsReset::restore(QStringLiteral("Lock Screen & Privacy"), before).cameraAlerts);
    EXPECT_FALSE(SettingsReset::restore(QStringLiteral("Lock Screen & Privacy"), before).lockScreenPhotos);
    EXPECT_TRUE(SettingsReset::restore(QStringLiteral("Notifications"), before).cameraAlerts);
    EXPECT_TRUE(SettingsReset::restore(QStringLiteral("Battery"), before).batteryAlerts);
    EXPECT_TRUE(SettingsReset::restore(QStringLiteral("Now playing"), before).mediaDetection);

    const TarvioSettings spaces = SettingsReset::restore(QStringLiteral("Windows & spaces"), before);
    EXPECT_TRUE(spaces.spaceChangeAlerts);
    EXPECT_TRUE(spaces.extra.windowSnap); // snapping is not this page's reset
    EXPECT_TRUE(spaces.extra.knockEnabled);

    const TarvioSettings knock = SettingsReset::restore(QStringLiteral("Knock"), before);
    EXPECT_FALSE(knock.extra.knockEnabled);
    EXPECT_TRUE(knock.extra.windowSnap);
    EXPECT_EQ(knock.globalShortcuts, before.globalShortcuts);
}

TEST(SettingsReset, TabPagesPutTheirTabBackAtTheEnd)
{
    struct Case {
        const char* page;
        QStringList hidden;
        QStringList expected;
    };
    const Case cases[] = {
        // Shown by the user: hidden again, at the end.
        {"Terminal", {"Activity", "Stocks"}, {"Activity", "Stocks", "Terminal"}},
        // Already hidden: moves to the end, duplicates gone.
        {"Terminal", {"Terminal", "Activity", "Terminal", "Stocks"}, {"Activity", "Stocks", "Terminal"}},
        {"AI usage", {"Media", "AI usage", "Notes"}, {"Media", "Notes", "AI usage"}},
        // Other pages leave the tabs alone.
        {"Knock", {"Media", "Notes"}, {"Media", "Notes"}},
    };
    for (const Case& c : cases) {
        TarvioSettings s;
        s.hiddenTabs = c.hidden;
        EXPECT_EQ(SettingsReset::restore(QString::fromUtf8(c.page), s).hiddenTabs, c.expected) << c.page;
    }
    TarvioSettings s = customised();
    const TarvioSettings usage = SettingsReset::restore(QStringLiteral("AI usage"), s);
    EXPECT_EQ(usage.extra.usageBudget, ExtraPreferences().usageBudget);
    EXPECT_EQ(usage.extra.terminalFontSize, 18);
}

TEST(SettingsReset, PagesWithoutKeysGiveAnEqualRecord)
{
    // Equal to the record as its decoder reads it back.
    const TarvioSettings before = customised();
    const TarvioSettings decoded = TarvioSettings::fromJson(before.toJson());
    for (const char* page : {"Features", "Weather", "Calendar", "Parlo", "About", "Stocks", "Privacy", "", "nope"}) {
        EXPECT_EQ(SettingsReset::restore(QString::fromUtf8(page), before), decoded) << page;
        EXPECT_FALSE(SettingsReset::hasResettableKeys(QString::fromUtf8(page))) << page;
    }
    for (const char* page : {"Timer", "Knock", "General", "Windows & spaces", "Capture & files"})
        EXPECT_TRUE(SettingsReset::hasResettableKeys(QString::fromUtf8(page))) << page;
}

TEST(SettingsReset, ResultIsClampedOnEveryPage)
{
    TarvioSettings wild;
    wild.textScale = 9;
    wild.extra.petScale = -4;
    wild.bannerDuration = -1;
    TarvioSettings clamped = wild;
    normalizeSettings(clamped);
    ASSERT_NE(clamped, wild);
    for (const SettingsPageEntry& page : settingsPageTable()) {
        const TarvioSettings after = SettingsReset::restore(page.id, wild);
        const double textScale =
            page.id == QLatin1String("Appearance") ? TarvioSettings().textScale : clamped.textScale;
        EXPECT_EQ(after.textScale, textScale) << page.id.toStdString();
        const double petScale =
            page.id == QLatin1String("Desktop pet") ? ExtraPreferences().petScale : clamped.extra.petScale;
        EXPECT_EQ(after.extra.petScale, petScale) << page.id.toStdString();
    }
}

TEST(SettingsReset, TableOwnsOnlyFieldsOfTheRecord)
{
    const auto object = TarvioSettings().toJson();
    ASSERT_EQ(SettingsReset::keys().size(), 16u);
    for (const auto& [page, keys] : SettingsReset::keys()) {
        EXPECT_TRUE(findSettingsPage(page)) << page.toStdString();
        for (const QString& key : keys)
            EXPECT_TRUE(object.contains(key.toStdString())) << page.toStdString() << ": " << key.toStdString();
    }
    EXPECT_EQ(SettingsReset::keys().at(QStringLiteral("Appearance")).size(), 44);
}

TEST(SettingsReset, EncodeFailureIsAnErrorAndNoRecord)
{
    TarvioSettings bad;
    bad.panelWidth = std::numeric_limits<double>::quiet_NaN();
    QString error;
    EXPECT_FALSE(SettingsReset::tryRestore(QStringLiteral("General"), bad, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_THROW(SettingsReset::restore(QStringLiteral("General"), bad), std::exception);
}

} // namespace
} // namespace tarvio
