#include "settings/pages/featureswitches.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace tarvio {
namespace {

using Kind = FeatureSwitch::Kind;

// Records the binding calls and applies them to a record the way the
// window's bindings change it, so readings after a write can be checked.
class RecordingBindings : public FeatureSwitchBindings {
public:
    TarvioSettings settings;
    QStringList calls;

    void setFlag(const SettingsFlag& flag, bool on) override
    {
        calls.append(QStringLiteral("flag %1").arg(on));
        flag.write(settings, on);
    }
    void setTab(IslandTab tab, bool shown) override
    {
        calls.append(QStringLiteral("tab %1 %2").arg(rawValue(tab)).arg(shown));
        showTab(tab, shown);
    }
    void setHomeWidget(HomeWidget widget, bool on) override
    {
        calls.append(QStringLiteral("card %1 %2").arg(rawValue(widget)).arg(on));
        showCard(widget, on);
    }
    void setCombinedTab(IslandTab tab, const SettingsFlag& enabled, bool on) override
    {
        calls.append(QStringLiteral("combinedTab %1 %2").arg(rawValue(tab)).arg(on));
        enabled.write(settings, on);
        showTab(tab, on);
    }
    void setCombinedFeature(HomeWidget widget, IslandTab tab, const std::optional<SettingsFlag>& extra, bool on) override
    {
        calls.append(
            QStringLiteral("combined %1 %2 %3 %4").arg(rawValue(widget), rawValue(tab)).arg(extra.has_value()).arg(on));
        showCard(widget, on);
        showTab(tab, on);
        if (extra)
            extra->write(settings, on);
    }
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override
    {
        calls.append(QStringLiteral("update"));
        change(settings);
    }

private:
    void showTab(IslandTab tab, bool shown)
    {
        settings.hiddenTabs.removeAll(rawValue(tab));
        if (!shown)
            settings.hiddenTabs.append(rawValue(tab));
    }
    void showCard(HomeWidget widget, bool on)
    {
        settings.homeWidgetOrder.removeAll(rawValue(widget));
        if (on)
            settings.homeWidgetOrder.append(rawValue(widget));
    }
};

// A record on which every card with a switch reads on.
TarvioSettings everythingOn()
{
    TarvioSettings s;
    s.hiddenTabs.clear();
    s.homeWidgetOrder.clear();
    for (HomeWidget w : allHomeWidgets())
        s.homeWidgetOrder.append(rawValue(w));
    for (const FeatureCard& c : featureCatalog())
        if (c.toggle.flag)
            c.toggle.flag->write(s, true);
    s.extra.pointerHalo = true;
    return s;
}

TEST(FeatureCatalog, FiftyEightCardsLeadingToPagesOfTheTable)
{
    const auto& cards = featureCatalog();
    ASSERT_EQ(cards.size(), 58);
    QSet<QString> ids;
    std::map<Kind, int> kinds;
    for (const FeatureCard& c : cards) {
        ids.insert(c.page.id);
        ++kinds[c.toggle.kind];
        ASSERT_TRUE(c.page.configurationPage.has_value());
        EXPECT_NE(findSettingsPage(*c.page.configurationPage), nullptr) << c.page.id.toStdString();
        EXPECT_TRUE(c.page.section.isEmpty());
        EXPECT_FALSE(c.page.detail.isEmpty());
        EXPECT_EQ(c.toggle.flag.has_value(), c.toggle.kind == Kind::flag || c.toggle.kind == Kind::tabAndFlag ||
                                                 (c.toggle.kind == Kind::cardTabAndFlag && c.toggle.flag))
            << c.page.id.toStdString();
    }
    EXPECT_EQ(ids.size(), 58);
    EXPECT_EQ(kinds[Kind::flag], 24);
    EXPECT_EQ(kinds[Kind::tab], 12);
    EXPECT_EQ(kinds[Kind::card], 6);
    EXPECT_EQ(kinds[Kind::tabAndFlag], 1);
    EXPECT_EQ(kinds[Kind::cardTabAndFlag], 7);
    EXPECT_EQ(kinds[Kind::pointerEffects], 1);
    EXPECT_EQ(kinds[Kind::none], 7);
    EXPECT_EQ(cards.first().page.id, QStringLiteral("Knock"));
    EXPECT_EQ(cards.last().page.id, QStringLiteral("Packages"));
    EXPECT_EQ(*findFeatureCard(QStringLiteral("Camera mirror"))->page.configurationPage, QStringLiteral("Home"));
    EXPECT_EQ(*findFeatureCard(QStringLiteral("AI assistant"))->page.configurationPage, QStringLiteral("AI connection"));
}

TEST(FeatureSwitches, WhatEachKindOfCardWrites)
{
    struct Case {
        const char* card;
        bool on;
        QStringList calls;
    };
    const Case cases[] = {
        {"Knock", false, {"flag 0"}},
        {"Activity", true, {"combinedTab Activity 1"}},
        {"Terminal", true, {"tab Terminal 1"}},
        {"Packages", false, {"tab Packages 0"}},
        {"Calendar", false, {"card calendar 0"}},
        {"Camera mirror", true, {"card camera 1"}},
        {"AI assistant", true, {"combined assistant AI 0 1"}},
        {"Timer and Pomodoro", false, {"combined focus Focus 0 0"}},
        {"Now playing", true, {"combined media Media 1 1"}},
        {"Clipboard history", false, {"combined clipboard Clipboard 1 0"}},
        {"Pointer", true, {"update"}},
        {"Caffeine", true, {}},
        {"Screen capture", false, {}},
        {"No such card", true, {}},
    };
    for (const Case& c : cases) {
        RecordingBindings b;
        featureToggleBinding(QString::fromUtf8(c.card)).write(c.on, b);
        EXPECT_EQ(b.calls, c.calls) << c.card;
    }
    EXPECT_FALSE(featureToggleBinding(QStringLiteral("knock")).exists());
    EXPECT_FALSE(featureToggleBinding(QStringLiteral("Caffeine")).exists());
}

TEST(FeatureSwitches, FlagsReadTheirOwnField)
{
    struct Case {
        const char* card;
        bool TarvioSettings::*field;
        bool ExtraPreferences::*extra;
    };
    const Case cases[] = {
        {"Low battery alerts", &TarvioSettings::batteryAlerts, nullptr},
        {"Screen glow", &TarvioSettings::batteryScreenGlow, nullptr},
        {"Keep Awake alerts", &TarvioSettings::caffeineAlerts, nullptr},
        {"Reveal on hover in full screen", &TarvioSettings::revealInFullscreen, nullptr},
        {"Camera-use alerts", &TarvioSettings::cameraAlerts, nullptr},
        {"Desktop change alerts", &TarvioSettings::spaceChangeAlerts, nullptr},
        {"Connections", nullptr, &ExtraPreferences::connectionAlerts},
        {"Desktop pet", nullptr, &ExtraPreferences::desktopPet},
    };
    for (const Case& c : cases) {
        const FeatureSwitch sw = featureToggleBinding(QString::fromUtf8(c.card));
        ASSERT_EQ(sw.kind, Kind::flag) << c.card;
        EXPECT_EQ(*sw.flag, (SettingsFlag{c.field, c.extra})) << c.card;
        TarvioSettings s = everythingOn();
        EXPECT_TRUE(sw.read(s)) << c.card;
        sw.flag->write(s, false);
        EXPECT_FALSE(sw.read(s)) << c.card;
        EXPECT_EQ(disabledFeatureCount(s), 1) << c.card;
    }
}

TEST(FeatureSwitches, DisabledFeatureCount)
{
    TarvioSettings s = everythingOn();
    EXPECT_EQ(disabledFeatureCount(s), 0);

    // Media detection is also the Now playing card's flag: two cards go off.
    s.mediaDetection = false;
    EXPECT_FALSE(featureToggleBinding(QStringLiteral("Now playing")).read(s));
    EXPECT_EQ(disabledFeatureCount(s), 2);

    // A hidden tab turns off the plain tab card and the combined ones on it.
    s = everythingOn();
    s.hiddenTabs = {QStringLiteral("Focus")};
    EXPECT_EQ(disabledFeatureCount(s), 1); // "Timer and Pomodoro"
    s.hiddenTabs = {QStringLiteral("AI")};
    EXPECT_EQ(disabledFeatureCount(s), 1); // "AI assistant"

    // Cards without a switch never count; the default record has several off.
    const TarvioSettings d;
    int expected = 0;
    for (const FeatureCard& c : featureCatalog())
        expected += c.toggle.exists() && !c.toggle.read(d);
    EXPECT_EQ(disabledFeatureCount(d), expected);
    EXPECT_GT(expected, 10);
    EXPECT_LT(expected, 51);
}

TEST(FeatureSwitches, TurningNowPlayingBackOnSetsAllThree)
{
    RecordingBindings b;
    b.settings = everythingOn();
    const FeatureSwitch nowPlaying = featureToggleBinding(QStringLiteral("Now playing"));
    featureToggleBinding(QStringLiteral("Media detection")).write(false, b);
    EXPECT_FALSE(nowPlaying.read(b.settings));
    b.settings.homeWidgetOrder.removeAll(QStringLiteral("media"));
    b.settings.hiddenTabs.append(QStringLiteral("Media"));
    nowPlaying.write(true, b);
    EXPECT_TRUE(b.settings.mediaDetection);
    EXPECT_EQ(b.settings.homeWidgetOrder.last(), QStringLiteral("media"));
    EXPECT_FALSE(b.settings.hiddenTabs.contains(QStringLiteral("Media")));
    EXPECT_TRUE(nowPlaying.read(b.settings));
}

TEST(FeatureSwitches, PointerEffects)
{
    struct Case {
        bool halo, ripple, spotlight;
        const char* trail;
        bool on;
    };
    const Case cases[] = {
        {false, false, false, "Off", false},
        {true, false, false, "Off", true},
        {false, true, false, "Off", true},
        {false, false, true, "Off", true},
        {false, false, false, "Comet", true},
        {false, false, false, "off", true}, // only the exact "Off" means no trail
    };
    for (const Case& c : cases) {
        TarvioSettings s;
        s.extra.pointerHalo = c.halo;
        s.extra.pointerRipple = c.ripple;
        s.extra.pointerSpotlight = c.spotlight;
        s.extra.pointerTrail = QString::fromUtf8(c.trail);
        EXPECT_EQ(featureToggleBinding(QStringLiteral("Pointer")).read(s), c.on) << c.trail;
    }
    RecordingBindings b;
    b.settings.extra.pointerRipple = true;
    b.settings.extra.pointerSpotlight = true;
    b.settings.extra.pointerTrail = QStringLiteral("Comet");
    const FeatureSwitch pointer = featureToggleBinding(QStringLiteral("Pointer"));
    pointer.write(false, b);
    pointer.write(true, b);
    EXPECT_EQ(b.calls, (QStringList{"update", "update"}));
    EXPECT_TRUE(b.settings.extra.pointerHalo);
    EXPECT_FALSE(b.settings.extra.pointerRipple);
    EXPECT_FALSE(b.settings.extra.pointerSpotlight);
    EXPECT_EQ(b.settings.extra.pointerTrail, QStringLiteral("Off"));
}

TEST(FeatureSwitches, TabReadingKeepsHomeShownWhileAloneHidden)
{
    TarvioSettings s;
    s.hiddenTabs.clear();
    for (IslandTab t : allIslandTabs())
        if (t != IslandTab::settings)
            s.hiddenTabs.append(rawValue(t));
    EXPECT_TRUE(tabShown(s, IslandTab::home));
    EXPECT_FALSE(tabShown(s, IslandTab::music));
    s.hiddenTabs.removeAll(QStringLiteral("Notes"));
    EXPECT_FALSE(tabShown(s, IslandTab::home));
    EXPECT_TRUE(tabShown(s, IslandTab::notes));
    EXPECT_TRUE(tabShown(s, IslandTab::settings));
}

} // namespace
} // namespace tarvio
