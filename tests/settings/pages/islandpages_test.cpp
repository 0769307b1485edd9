#include "settings/controls/languagemenu.h"
#include "settings/pages/general/generalpage.h"
#include "settings/pages/notch/appearancepage.h"
#include "settings/pages/notch/behaviorpage.h"
#include "settings/pages/notch/homepage.h"
#include "settings/pages/notch/tabspage.h"
#include "settings/pages/settingspage.h"
#include "settings/pages/settingspageroute.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeloginitem.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

class IslandPages : public testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
};

// ---- General ----

TEST_F(IslandPages, LaunchAtLoginReadsTheSystemAndReportsFailures)
{
    FakeLoginItem item;
    QStringList statuses;
    GeneralPageModel page(model, {&item, nullptr, [&](const QString& s) { statuses << s; }});
    EXPECT_FALSE(page.launchAtLogin());
    QSignalSpy changed(&page, &GeneralPageModel::launchAtLoginChanged);
    page.setLaunchAtLogin(true);
    EXPECT_TRUE(page.launchAtLogin());
    EXPECT_TRUE(statuses.isEmpty());
    item.failure = QStringLiteral("Permission denied");
    page.setLaunchAtLogin(false);
    EXPECT_EQ(statuses, QStringList{"Permission denied"});
    EXPECT_TRUE(page.launchAtLogin()); // the real state, not the wish
    EXPECT_EQ(changed.count(), 2);
    // Without a login item the switch reads off and writes nothing.
    GeneralPageModel bare(model, {});
    bare.setLaunchAtLogin(true);
    EXPECT_FALSE(bare.launchAtLogin());
}

TEST_F(IslandPages, MenuBarSwitchMovesTheTabToTheEndAndDropsDuplicates)
{
    const struct {
        QStringList before;
        IslandTab tab;
        bool on;
        QStringList after;
    } cases[] = {
        {{"Media", "Notes"}, IslandTab::music, false, {"Notes"}},
        {{"Media", "Notes"}, IslandTab::music, true, {"Notes", "Media"}},
        {{"Media", "Notes", "Media"}, IslandTab::music, false, {"Notes"}},
        {{}, IslandTab::packages, true, {"Packages"}},
        {{"Bogus"}, IslandTab::notes, false, {"Bogus"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(menuBarTabsAfter(c.before, c.tab, c.on), c.after) << c.before.join(',').toStdString();

    GeneralPageModel page(model, {});
    model.updateSettings([](TarvioSettings& s) { s.menuBarTabs = {"Media", "Notes", "Media"}; });
    EXPECT_TRUE(page.menuBarTab("Media"));
    page.setMenuBarTab("Media", false);
    EXPECT_EQ(model.settings().menuBarTabs, QStringList{"Notes"});
    // The rows follow the eligible list, not the stored order.
    const QVariantList rows = page.menuBarRows();
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows.front().toMap()["raw"], "Media");
    EXPECT_EQ(rows.back().toMap()["raw"], "Packages");
    EXPECT_EQ(rows.front().toMap()["detail"], "Show Now playing as a menu-bar item");
}

TEST_F(IslandPages, GreetingPreviewPlaysPopAndShowsTheBannerWithoutTouchingTheSetting)
{
    FakeSoundPlayer sounds;
    GeneralPageModel page(model, {nullptr, &sounds, {}});
    model.updateSettings([](TarvioSettings& s) { s.greeting = false; });
    page.previewGreeting();
    ASSERT_EQ(sounds.plays().size(), 1u);
    EXPECT_EQ(sounds.plays().front().what, "Pop");
    ASSERT_TRUE(model.banner());
    EXPECT_EQ(model.banner()->title, "Welcome to Tarvio");
    EXPECT_TRUE(model.banner()->isGreeting);
    EXPECT_FALSE(model.settings().greeting);
    // No such sound: the banner still comes.
    sounds.setKnownNames({});
    model.dismissBanner();
    page.previewGreeting();
    EXPECT_TRUE(model.banner());
}

TEST(LanguageMenu, SystemFirstTranslatedAndLanguagesUnderTheirOwnNames)
{
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ja")}) {
        const QVariantList options = languageMenuOptions(language);
        ASSERT_EQ(options.size(), Localizer::languages().size() + 1);
        EXPECT_EQ(options.front().toMap()["value"], "system");
        EXPECT_EQ(options.front().toMap()["title"], Localizer::translate("System language", language));
        for (qsizetype i = 0; i < Localizer::languages().size(); ++i) {
            EXPECT_EQ(options[i + 1].toMap()["title"], Localizer::languages()[i].name);
            EXPECT_EQ(options[i + 1].toMap()["value"], Localizer::languages()[i].code);
        }
    }
}

// ---- Behavior ----

TEST(BehaviorPage, ValueTextsAtTheirEdges)
{
    const struct {
        double v;
        const char* collapse;
        const char* idle;
    } cases[] = {
        {0, "Instant", "Never"}, {0.5, "0.5 s", "0 s"}, {1, "1 s", "1 s"}, {2.5, "2.5 s", "2 s"},
        {10, "10 s", "10 s"},    {5, "5 s", "5 s"},     {300, "300 s", "300 s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(collapseDelayText(c.v), c.collapse) << c.v;
        EXPECT_EQ(idleTimeoutText(c.v), c.idle) << c.v;
    }
    // Ten steps of 0.1 fall just short of 1.
    double sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += 0.1;
    EXPECT_EQ(collapseDelayText(sum), "1.0 s");
}

TEST_F(IslandPages, DefaultTabOffersVisibleTabsButSettings)
{
    BehaviorPageModel page(model, nullptr);
    auto values = [&] {
        QStringList out;
        for (const QVariant& o : page.defaultTabOptions())
            out << o.toMap()["value"].toString();
        return out;
    };
    QStringList v = values();
    EXPECT_EQ(v.front(), "Previous tab");
    EXPECT_FALSE(v.contains("Settings"));
    EXPECT_TRUE(v.contains("Media"));
    EXPECT_FALSE(v.contains("Terminal")); // hidden by default
    model.updateSettings([](TarvioSettings& s) { s.hiddenTabs << "Media"; });
    EXPECT_FALSE(values().contains("Media"));
    model.updateSettings([](TarvioSettings& s) {
        s.hiddenTabs.removeAll("Media");
        s.minimalInterface = true;
        s.minimalTabs = {"Notes"};
    });
    v = values();
    EXPECT_TRUE(v.contains("Notes"));
    EXPECT_FALSE(v.contains("Media"));
    EXPECT_EQ(page.defaultTabOptions()[0].toMap()["title"], "Previous tab");
}

TEST(BehaviorPage, DisplaysAutomaticFirstThenTheScreensInOrder)
{
    ScreenInfo a;
    a.displayID = 7;
    a.name = "HDMI-1";
    a.localizedName = "Studio Display";
    ScreenInfo b;
    b.displayID = 9;
    b.name = "DP-2";
    const QVariantList options = displayOptions({a, b});
    ASSERT_EQ(options.size(), 3);
    EXPECT_EQ(options[0].toMap()["title"], "Automatic");
    EXPECT_EQ(options[0].toMap()["value"].toUInt(), 0u);
    EXPECT_EQ(options[1].toMap()["title"], "Studio Display");
    EXPECT_EQ(options[1].toMap()["value"].toUInt(), 7u);
    EXPECT_EQ(options[2].toMap()["title"], "DP-2");
    EXPECT_EQ(displayOptions({}).size(), 1);
}

// ---- Tabs ----

TEST(TabsPage, SearchOverTitleRawValueAndDescriptionAsTyped)
{
    const TabTextTranslate english = [](const QString& s) { return s; };
    EXPECT_TRUE(tabMatchesSearch(IslandTab::music, "media", english));   // raw value only
    EXPECT_TRUE(tabMatchesSearch(IslandTab::music, "LYRICS", english));  // description
    EXPECT_TRUE(tabMatchesSearch(IslandTab::music, "", english));
    EXPECT_FALSE(tabMatchesSearch(IslandTab::music, " media", english)); // untrimmed
    EXPECT_FALSE(tabMatchesSearch(IslandTab::music, "xyz", english));
    // Translated texts are searched, not the English ones.
    const TabTextTranslate german = [](const QString& s) { return Localizer::translate(s, "de"); };
    const QString title = Localizer::translate(titleKey(IslandTab::focus), "de");
    EXPECT_TRUE(tabMatchesSearch(IslandTab::focus, title, german));
    int groupsTabs = 0;
    for (const TabGroup& g : tabGroups())
        groupsTabs += int(g.tabs.size());
    EXPECT_EQ(groupsTabs, allIslandTabs().size());
}

TEST_F(IslandPages, TabsGroupsFoldOpenWhileSearchingAndCountDisabled)
{
    TabsPageModel page(model);
    EXPECT_EQ(page.groups().size(), 5);
    EXPECT_EQ(page.disabledCount(), 9);
    EXPECT_FALSE(page.noTabsFound());
    page.toggleGroup("Media tabs");
    QVariantMap media = page.groups()[1].toMap();
    EXPECT_TRUE(media["folded"].toBool());
    EXPECT_FALSE(media["open"].toBool());
    page.setSearch("lyrics");
    ASSERT_EQ(page.groups().size(), 1);
    media = page.groups()[0].toMap();
    EXPECT_TRUE(media["folded"].toBool());
    EXPECT_TRUE(media["open"].toBool());
    EXPECT_EQ(media["rows"].toList().size(), 1);
    page.setSearch("xyz");
    EXPECT_TRUE(page.groups().isEmpty());
    EXPECT_TRUE(page.noTabsFound());
    page.setSearch("");
    EXPECT_FALSE(page.groups()[1].toMap()["open"].toBool());
    EXPECT_EQ(disabledTabCount({"Terminal", "Terminal", "Bogus"}), 1);
    model.updateSettings([](TarvioSettings& s) { s.hiddenTabs << "Notes"; });
    EXPECT_EQ(page.disabledCount(), 10);
    EXPECT_EQ(page.disabledText(), "Disabled tabs 10 are disabled. See what they do in Features");
    // The Shortcuts tab's section follows that tab's switch, not the search.
    model.updateSettings([](TarvioSettings& s) { s.hiddenTabs.removeAll("Apple Shortcuts"); });
    page.setSearch("xyz");
    EXPECT_TRUE(page.shortcutsSectionShown());
    model.updateSettings([](TarvioSettings& s) { s.hiddenTabs << "Apple Shortcuts"; });
    EXPECT_FALSE(page.shortcutsSectionShown());
}

// ---- Appearance ----

TEST(AppearancePage, ShapeSwatchesAndFillRows)
{
    EXPECT_EQ(appearancepage::shapeSelection("floating"), "floating");
    for (const char* other : {"auto", "edge", "", "Floating"})
        EXPECT_EQ(appearancepage::shapeSelection(other), "edge") << other;
    const struct {
        const char* name;
        double white;
    } presets[] = {{"Onyx", 0.1}, {"Carbon", 0.14}, {"Satin", 0.24}, {"Frost", 0.3}, {"Mist", 0.38},
                   {"Graphite", 0.19}, {"Other", 0.19}};
    for (const auto& p : presets)
        EXPECT_NEAR(appearancepage::presetColor(p.name).redF(), p.white, 1e-3) << p.name;
    const struct {
        const char* style;
        bool second, angle;
    } styles[] = {{"Solid", false, false}, {"Gradient", true, true}, {"Radial", true, false}, {"Linear", true, false}};
    for (const auto& s : styles) {
        EXPECT_EQ(appearancepage::showsSecondColor(s.style), s.second) << s.style;
        EXPECT_EQ(appearancepage::showsAngle(s.style), s.angle) << s.style;
    }
}

TEST(AppearancePage, ColourTextBothWays)
{
    const struct {
        const char* text;
        int r, g, b;
    } reads[] = {{"#1C1C1E", 28, 28, 30}, {"FF0000", 15, 0, 0}, {"#FF000080", 0, 0, 128},
                 {"", 135, 231, 214},     {"#", 135, 231, 214}, {"#zz0000", 135, 231, 214}};
    for (const auto& r : reads) {
        const QColor c = appearancepage::storedColor(r.text);
        EXPECT_EQ(c.red(), r.r) << r.text;
        EXPECT_EQ(c.green(), r.g) << r.text;
        EXPECT_EQ(c.blue(), r.b) << r.text;
    }
    EXPECT_EQ(appearancepage::hexText(QColor(255, 0, 0)), "#FF0000");
    // Halves round away from zero: 127.5 is stored as 128.
    EXPECT_EQ(appearancepage::hexText(QColor::fromRgbF(0.5f, 0.f, 1.f)), "#8000FF");
    EXPECT_EQ(appearancepage::hexText(QColor::fromHsvF(0.f, 1.f, 1.f)), "#FF0000");
    EXPECT_EQ(appearancepage::hexText(QColor()), std::nullopt);
    EXPECT_EQ(appearancepage::hexText(QColor::fromRgbF(0.1f, 0.2f, 0.3f, 0.5f)), "#1A334D"); // alpha dropped
}

TEST_F(IslandPages, MinimalTabsKeepTheLastEntryAndAccentAndCompactSize)
{
    const struct {
        QStringList before;
        IslandTab tab;
        bool on;
        QStringList after;
    } cases[] = {
        {{"Media"}, IslandTab::music, false, {"Media"}},
        {{"Media"}, IslandTab::notes, true, {"Media", "Notes"}},
        {{"Media", "Notes"}, IslandTab::music, false, {"Notes"}},
        {{"Media", "Notes", "Media"}, IslandTab::music, false, {"Notes"}},
        {{"Media", "Media"}, IslandTab::notes, true, {"Media", "Media", "Notes"}},
        {{"Bogus", "Media"}, IslandTab::music, false, {"Bogus"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(appearancepage::minimalTabsAfter(c.before, c.tab, c.on), c.after) << c.before.join(',').toStdString();

    AppearancePageModel page(model);
    page.setMinimalTab("Media", false);
    EXPECT_EQ(model.settings().minimalTabs, QStringList{"Media"});
    EXPECT_EQ(page.minimalTabRows().size(), 22);
    page.setAccent("#FFFFFF");
    EXPECT_EQ(model.settings().accent, "#FFFFFF");
    page.useCompactSize();
    EXPECT_EQ(model.settings().panelWidth, 400);
    EXPECT_EQ(model.settings().panelHeight, 220);
    const bool dynamic = model.settings().dynamicHeight;
    EXPECT_EQ(page.sizing(), dynamic ? "Dynamic" : "Static");
    page.setSizing("Static");
    EXPECT_FALSE(model.settings().dynamicHeight);
    page.setShape("floating");
    EXPECT_EQ(page.shape(), "floating");
    page.setColor("customIslandFillColor", QColor(255, 0, 0));
    EXPECT_EQ(model.settings().customIslandFillColor, "#FF0000");
    page.setColor("customIslandFillColor", QColor());
    EXPECT_EQ(model.settings().customIslandFillColor, "#FF0000");
    model.updateSettings([](TarvioSettings& s) { s.customIslandFill = true; s.customPanelFill = true; });
    page.restoreFill(false);
    EXPECT_FALSE(model.settings().customIslandFill);
    EXPECT_TRUE(model.settings().customPanelFill);
    EXPECT_EQ(model.settings().customIslandFillColor, "#FF0000");
}

// ---- Home ----

TEST(HomePage, SelectionRepairAndUnits)
{
    using W = HomeWidget;
    EXPECT_EQ(homepage::repairedSelection(W::camera, {W::media, W::camera}), W::camera);
    EXPECT_EQ(homepage::repairedSelection(W::camera, {W::media, W::weather}), W::media);
    EXPECT_EQ(homepage::repairedSelection(W::camera, {}), std::nullopt);
    EXPECT_EQ(homepage::repairedSelection(std::nullopt, {W::media}), std::nullopt);
    EXPECT_EQ(homepage::unitsOf(520, 260), 2);
    EXPECT_EQ(homepage::unitsOf(390, 260), 2); // 1.5 rounds up
    EXPECT_EQ(homepage::unitsOf(100, 260), 1);
    EXPECT_EQ(homepage::unitsOf(0, 260), 1);
}

TEST_F(IslandPages, HomePreviewDropsResizeAndTheCap)
{
    HomePageModel page(model, nullptr);
    page.setShown(true);
    EXPECT_EQ(page.selected(), HomeWidget::media); // the first card on showing
    QVariantList cards = page.previewCards();
    ASSERT_EQ(cards.size(), 5);
    const QVariantMap media = cards[0].toMap();
    EXPECT_EQ(media["height"].toDouble(), 62 * 2 + 8); // two rows
    EXPECT_EQ(page.slotsText(), "5/12");
    EXPECT_EQ(page.panelText(), QString("%1×%2").arg(qint64(model.settings().panelWidth)).arg(qint64(model.settings().panelHeight)));

    // Drops: unknown text and a card on itself change nothing; a move goes before the target.
    page.drop("bogus", "weather");
    page.drop("weather", "weather");
    EXPECT_EQ(model.settings().homeWidgetOrder, (QStringList{"media", "weather", "calendar", "camera", "battery"}));
    page.drop("camera", "weather");
    EXPECT_EQ(model.settings().homeWidgetOrder, (QStringList{"media", "camera", "weather", "calendar", "battery"}));
    page.drop("media", "camera"); // already just before it
    EXPECT_EQ(model.settings().homeWidgetOrder.front(), "media");

    // A media card stored with one row is drawn with two.
    model.updateSettings([](TarvioSettings& s) { s.homeWidgetSizes["media"] = {1, 1}; });
    EXPECT_EQ(page.previewCards()[0].toMap()["height"].toDouble(), 62 * 2 + 8);

    // Resize by units.
    page.select("camera");
    EXPECT_EQ(page.cardWidth(), 260);
    EXPECT_EQ(page.widthUnit(), 260);
    page.setCardHeight(2 * 146);
    EXPECT_EQ(model.widgetSize(HomeWidget::camera).rows, 2);
    EXPECT_EQ(page.cardHeight(), 292);

    // Removing the selected card selects the first one left.
    page.removeSelected();
    EXPECT_FALSE(model.settings().homeWidgetOrder.contains("camera"));
    EXPECT_EQ(page.selected(), HomeWidget::media);

    // The cap of 12.
    for (const QVariant& c : page.addableCards())
        page.add(c.toMap()["raw"].toString());
    EXPECT_EQ(model.homeWidgets().size(), 12);
    EXPECT_FALSE(page.canAdd());
    EXPECT_EQ(page.slotsText(), "12/12");

    // A card removed elsewhere while shown moves the selection.
    page.select("battery");
    model.setWidget(HomeWidget::battery, false);
    EXPECT_EQ(page.selected(), HomeWidget::media);
    EXPECT_TRUE(page.canAdd());
    // ... but not while another page is shown.
    page.setShown(false);
    page.select("weather");
    model.setWidget(HomeWidget::weather, false);
    EXPECT_EQ(page.selected(), HomeWidget::weather);
    EXPECT_FALSE(page.hasSelection());
}

TEST_F(IslandPages, HomeColumnsReadAndWrite)
{
    HomePageModel page(model, nullptr);
    EXPECT_EQ(page.columnsSelection(), "0");
    page.setColumns("2");
    EXPECT_EQ(model.settings().homeColumns, 2);
    EXPECT_EQ(page.columnsSelection(), "2");
    page.setColumns("many");
    EXPECT_EQ(model.settings().homeColumns, 3);
}

// ---- Routing ----

TEST(IslandPagesRouting, EveryPageIdReachesItsViewAndNearMissesReachAbout)
{
    const struct {
        const char* id;
        const char* view;
    } routes[] = {
        {"Features", "FeaturesPage.qml"},   {"General", "GeneralPage.qml"}, {"Appearance", "AppearancePage.qml"},
        {"Behavior", "BehaviorPage.qml"},   {"Home", "HomePage.qml"},       {"Tabs", "TabsPage.qml"},
        {"Language", "LanguagePage.qml"},   {"Windows & spaces", "WindowsSpacesPage.qml"},
        {"About", "AboutPage.qml"},         {"AI usage", "AIUsageSettings.qml"},
        {"Connections", "qrc:/qt/qml/Tarvio/System/ConnectionSettings.qml"},
        {"general", "AboutPage.qml"},       {"General ", "AboutPage.qml"},  {"Tab", "AboutPage.qml"},
        {"", "AboutPage.qml"},
    };
    for (const auto& r : routes)
        EXPECT_EQ(routeView(SettingsPageRoute::resolve(r.id)), r.view) << r.id;
    // Every page of the table resolves through its own descriptor.
    for (const SettingsPageDescriptor& page : settingsPages())
        EXPECT_EQ(SettingsPageRoute::resolve(page.id).kind, page.route) << page.id.toStdString();
}

} // namespace
} // namespace tarvio
