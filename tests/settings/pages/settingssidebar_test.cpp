#include "settings/pages/settingssidebar.h"

#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

QStringList ids(const QList<SettingsPageEntry>& pages)
{
    QStringList out;
    for (const SettingsPageEntry& p : pages)
        out.append(p.id);
    return out;
}

// Every feature page's test on.
TarvioSettings allFeaturesOn()
{
    TarvioSettings s;
    s.hiddenTabs.clear();
    s.extra.knockEnabled = true;
    s.extra.activityEnabled = true;
    s.extra.desktopPet = true;
    s.extra.pointerHalo = true;
    s.clipboardEnabled = true;
    return s;
}

TEST(SettingsSidebarRules, OrderAndNeverListedPagesCoverTheTable)
{
    ASSERT_EQ(sidebar::pageOrder().size(), 31);
    ASSERT_EQ(sidebar::neverListedPages().size(), 6);
    QStringList all = sidebar::pageOrder() + sidebar::neverListedPages();
    all.sort();
    QStringList table = ids(settingsPageTable());
    table.sort();
    EXPECT_EQ(all, table);

    // Show all: exactly the ordered pages, in the sidebar order.
    EXPECT_EQ(ids(sidebar::pages(TarvioSettings(), true)), sidebar::pageOrder());
    EXPECT_EQ(ids(sidebar::pages(allFeaturesOn(), false)), sidebar::pageOrder());
    for (const QString& hidden : sidebar::neverListedPages())
        EXPECT_FALSE(ids(sidebar::pages(allFeaturesOn(), true)).contains(hidden));
}

TEST(SettingsSidebarRules, FeatureTests)
{
    struct Case {
        const char* page;
        std::function<void(TarvioSettings&)> off;
        std::function<void(TarvioSettings&)> on; // applied after `off`
    };
    const auto hide = [](const char* tab) { return [tab](TarvioSettings& s) { s.hiddenTabs.append(tab); }; };
    const auto show = [](const char* tab) { return [tab](TarvioSettings& s) { s.hiddenTabs.removeAll(tab); }; };
    const Case cases[] = {
        {"Knock", [](auto& s) { s.extra.knockEnabled = false; }, [](auto& s) { s.extra.knockEnabled = true; }},
        {"Lock Screen & Privacy", [](auto& s) { s.lockScreenIslands = s.lockScreenPhotos = false; },
         [](auto& s) { s.lockScreenPhotos = true; }},
        {"Calls & messages", [](auto& s) { s.extra.incomingCalls = s.extra.meetingActivity = false; },
         [](auto& s) { s.extra.incomingCalls = true; }},
        {"Now playing", [](auto& s) { s.mediaDetection = false; }, [](auto& s) { s.mediaDetection = true; }},
        {"Weather", [](auto& s) { s.homeWidgetOrder.removeAll("weather"); },
         [](auto& s) { s.homeWidgetOrder.append("weather"); }},
        {"Calendar", [](auto& s) { s.homeWidgetOrder.removeAll("calendar"); },
         [](auto& s) { s.homeWidgetOrder.append("calendar"); }},
        {"Clipboard", [](auto& s) { s.clipboardEnabled = false; }, [](auto& s) { s.clipboardEnabled = true; }},
        {"Timer", hide("Focus"), show("Focus")},
        {"Quick Search", hide("Quick Search"), show("Quick Search")},
        {"Stocks", hide("Stocks"), show("Stocks")},
        {"Activity", [](auto& s) { s.extra.activityEnabled = false; }, [](auto& s) { s.extra.activityEnabled = true; }},
        {"AI usage", hide("AI usage"), show("AI usage")},
        {"Terminal", hide("Terminal"), show("Terminal")},
        {"Parlo", hide("Parlo"), show("Parlo")},
        {"Windows & spaces",
         [](auto& s) { s.extra.windowSnap = s.extra.windowSnapKeyboard = s.spaceChangeAlerts = false; },
         [](auto& s) { s.extra.windowSnapKeyboard = true; }},
        {"Pointer", [](auto& s) { s.extra.pointerHalo = false; }, [](auto& s) { s.extra.pointerTrail = "Comet"; }},
        {"Desktop pet", [](auto& s) { s.extra.desktopPet = false; }, [](auto& s) { s.extra.desktopPet = true; }},
        {"Connections", [](auto& s) { s.extra.connectionAlerts = false; },
         [](auto& s) { s.extra.connectionAlerts = true; }},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromUtf8(c.page);
        TarvioSettings s = allFeaturesOn();
        c.off(s);
        EXPECT_FALSE(sidebar::isPageEnabled(page, s)) << c.page;
        QStringList listed = ids(sidebar::pages(s, false));
        EXPECT_FALSE(listed.contains(page)) << c.page;
        EXPECT_EQ(listed.size(), 30) << c.page; // nothing else went
        EXPECT_TRUE(ids(sidebar::pages(s, true)).contains(page)) << c.page;
        c.on(s);
        EXPECT_TRUE(sidebar::isPageEnabled(page, s)) << c.page;
        // Back in its place of the fixed order.
        listed = ids(sidebar::pages(s, false));
        EXPECT_EQ(listed.indexOf(page), sidebar::pageOrder().indexOf(page)) << c.page;
    }
    // Pages without a feature are always listed; ids compare exactly.
    EXPECT_TRUE(sidebar::isPageEnabled(QStringLiteral("About"), TarvioSettings()));
    TarvioSettings s = allFeaturesOn();
    s.extra.knockEnabled = false;
    EXPECT_TRUE(sidebar::isPageEnabled(QStringLiteral("knock"), s));
}

class SettingsSidebar : public testing::Test {
protected:
    SettingsSidebar()
    {
        model.updateSettings(allFeaturesOn());
    }
    SettingsSidebarModel makeSidebar(SettingsSidebarModel::Hooks hooks = {})
    {
        return SettingsSidebarModel(model, domains.standard(), std::move(hooks), QLocale(QLocale::English));
    }
    QStringList rowTexts(const SettingsSidebarModel& sidebar)
    {
        QStringList out;
        for (const QVariant& row : sidebar.rows()) {
            const QVariantMap map = row.toMap();
            out.append((map["kind"] == QLatin1String("heading") ? QStringLiteral("# ") : QString()) +
                       map["text"].toString());
        }
        return out;
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    ClipboardHistory clipboard{clock, model, {}};
};

TEST_F(SettingsSidebar, HeadingsStandOnceAboveTheirSections)
{
    auto sidebar = makeSidebar();
    const QStringList rows = rowTexts(sidebar);
    EXPECT_EQ(rows.mid(0, 5), (QStringList{"Features", "General", "# NOTCH", "Appearance", "Behavior"}));
    EXPECT_TRUE(rows.contains(QStringLiteral("Lock Screen")));
    EXPECT_FALSE(rows.contains(QStringLiteral("Lock Screen & Privacy")));
    EXPECT_EQ(rows.filter(QStringLiteral("# ")),
              (QStringList{"# NOTCH", "# ALERTS", "# MEDIA & INFORMATION", "# PRODUCTIVITY", "# DESKTOP", "# SYSTEM"}));
    EXPECT_EQ(rows.size(), 31 + 6);
}

TEST_F(SettingsSidebar, ListFollowsTheSettingsAtOnce)
{
    auto sidebar = makeSidebar();
    QSignalSpy rows(&sidebar, &SettingsSidebarModel::rowsChanged);
    model.updateSettings([](TarvioSettings& s) { s.mediaDetection = false; });
    EXPECT_GE(rows.count(), 1);
    EXPECT_FALSE(rowTexts(sidebar).contains(QStringLiteral("Now playing")));
    model.updateSettings([](TarvioSettings& s) { s.mediaDetection = true; });
    const QStringList texts = rowTexts(sidebar);
    // Between "Calls & messages" and "Weather", under its own heading.
    EXPECT_EQ(texts.indexOf(QStringLiteral("Now playing")), texts.indexOf(QStringLiteral("Calls & messages")) + 2);
    EXPECT_EQ(texts.indexOf(QStringLiteral("# MEDIA & INFORMATION")), texts.indexOf(QStringLiteral("Now playing")) - 1);
    EXPECT_EQ(texts.indexOf(QStringLiteral("Weather")), texts.indexOf(QStringLiteral("Now playing")) + 1);
}

TEST_F(SettingsSidebar, ShowAllIsKeptInTheDefaults)
{
    model.updateSettings([](TarvioSettings& s) { s.extra.knockEnabled = false; });
    {
        auto sidebar = makeSidebar();
        EXPECT_FALSE(sidebar.showAllSettings());
        EXPECT_EQ(sidebar.toggleTitle(), QStringLiteral("Show all settings"));
        EXPECT_FALSE(rowTexts(sidebar).contains(QStringLiteral("Knock")));
        sidebar.toggleShowAll();
        EXPECT_EQ(sidebar.toggleTitle(), QStringLiteral("Show my settings"));
        EXPECT_TRUE(rowTexts(sidebar).contains(QStringLiteral("Knock")));
    }
    EXPECT_EQ(domains.standard().boolValue(QStringLiteral("settings.showAllPages")), true);
    // A later window (or launch) starts with it on.
    auto again = makeSidebar();
    EXPECT_TRUE(again.showAllSettings());
    again.toggleShowAll();
    EXPECT_EQ(domains.standard().boolValue(QStringLiteral("settings.showAllPages")), false);
}

TEST_F(SettingsSidebar, SearchResultsAndNoResults)
{
    auto sidebar = makeSidebar();
    EXPECT_FALSE(sidebar.searching());
    EXPECT_FALSE(sidebar.noResults());

    struct Case {
        QString search;
        int results;
        bool noResults;
    };
    const Case cases[] = {
        {QStringLiteral(" "), 0, true}, // one blank already counts as a search
        {QStringLiteral("zzz"), 0, true},
        {QStringLiteral("hotkey"), 3, false},
        {QStringLiteral("e"), sidebar::maxResults, false}, // far more hits than shown
        {QString(), 0, false},
    };
    for (const Case& c : cases) {
        sidebar.setSearch(c.search);
        EXPECT_EQ(sidebar.searching(), !c.search.isEmpty());
        EXPECT_EQ(sidebar.results().size(), c.results) << c.search.toStdString();
        EXPECT_EQ(sidebar.noResults(), c.noResults) << c.search.toStdString();
    }
    // The first 40 in index order.
    sidebar.setSearch(QStringLiteral("e"));
    ASSERT_GT(sidebar.matchingSettings().size(), sidebar::maxResults);
    const QVariantList shown = sidebar.results();
    for (int i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].toMap()["identifier"].toString(), sidebar.matchingSettings()[i].identifier());
}

TEST_F(SettingsSidebar, PickingAPageSelectsItAndKeepsTheSearch)
{
    auto sidebar = makeSidebar();
    QSignalSpy chosen(&sidebar, &SettingsSidebarModel::pageChosen);
    QSignalSpy selected(&sidebar, &SettingsSidebarModel::selectedPageChanged);
    sidebar.setSearch(QStringLiteral("api key"));
    sidebar.selectPage(QStringLiteral("Privacy"));
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Privacy"));
    EXPECT_EQ(sidebar.selectedPage(), QStringLiteral("Privacy"));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_GE(selected.count(), 1);
    EXPECT_EQ(sidebar.search(), QStringLiteral("api key"));
    EXPECT_FALSE(sidebar.results().isEmpty());
}

TEST_F(SettingsSidebar, FooterRows)
{
    int support = 0, quits = 0;
    auto sidebar = makeSidebar({[&] { ++support; }, [&] { ++quits; }, &clipboard});
    EXPECT_EQ(sidebar.clipCountLine(), QStringLiteral("Saved clipboard items: 0"));
    QList<Clip> clips;
    for (int i = 0; i < 12; ++i) {
        Clip clip;
        clip.id = QUuid::createUuid();
        clip.text = QStringLiteral("clip %1").arg(i);
        clip.createdAt = QDateTime::currentDateTimeUtc();
        clips.append(clip);
    }
    QSignalSpy line(&sidebar, &SettingsSidebarModel::clipCountLineChanged);
    clipboard.setClips(clips);
    EXPECT_GE(line.count(), 1);
    EXPECT_EQ(sidebar.clipCountLine(), QStringLiteral("Saved clipboard items: 12"));
    sidebar.openSupportPage();
    sidebar.quit();
    EXPECT_EQ(support, 1);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace tarvio
