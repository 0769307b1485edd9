// The release notes: the six pages, the way through them and what each
// button does to the model.
#include "island/whatsnew/releasenotes.h"
#include "island/state/onboarding.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "Resources/tarvioresources.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ReleaseNotesTest : public testing::Test {
protected:
    ReleaseNotesTest()
    {
        initResources();
        model.onLayoutChange = [this] { ++layouts; };
        model.onOpenSettings = [this] { openedOnPage << model.settingsPage(); };
    }
    // Opens the notes and walks forward to a page (1 to 6).
    void openOn(int page)
    {
        model.showReleaseNotes();
        ASSERT_TRUE(notes.open());
        for (int i = 1; i < page; ++i)
            notes.forward();
        ASSERT_EQ(notes.page(), page - 1);
        layouts = 0;
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    QString version = QStringLiteral("2.4.1");
    ReleaseNotes notes{model, [this] { return version; }};
    int layouts = 0;
    QStringList openedOnPage;
};

TEST_F(ReleaseNotesTest, EachPageHasItsTitleActionsCounterAndButtons)
{
    struct Row {
        int page;
        const char* title;
        QStringList actions;
        const char* counter;
        bool back;
        const char* forward;
    };
    const Row rows[] = {
        {1, "What's new", {}, "1/6", false, "Next"},
        {2, "A companion for your focus", {"tryIt"}, "2/6", true, "Next"},
        {3, "Updates in the island", {"openSettings"}, "3/6", true, "Next"},
        {4, "Make it yours", {"openSettings"}, "4/6", true, "Next"},
        {5, "Recognize and keep a song", {"tryIt"}, "5/6", true, "Next"},
        {6, "Ready when you are", {"takeTour", "settingsGuide"}, "6/6", true, "Done"},
    };
    model.showReleaseNotes();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page);
        ASSERT_EQ(notes.page(), row.page - 1);
        EXPECT_EQ(notes.title(), QString::fromUtf8(row.title));
        EXPECT_EQ(notes.actionIds(), row.actions);
        EXPECT_EQ(notes.counter(), QString::fromLatin1(row.counter));
        EXPECT_EQ(notes.showsBack(), row.back);
        EXPECT_EQ(notes.forwardTitle(), QString::fromLatin1(row.forward));
        EXPECT_EQ(notes.showsCompanion(), row.page == 2);
        if (row.page < 6)
            notes.forward();
    }
    // The last page's buttons are the two guides, by their titles.
    const QVariantList actions = notes.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].toMap()[QStringLiteral("title")].toString(), QStringLiteral("Take a tour"));
    EXPECT_EQ(actions[1].toMap()[QStringLiteral("title")].toString(), QStringLiteral("Settings guide"));
}

TEST_F(ReleaseNotesTest, BackAndNextStayWithinThePagesAndDoneCloses)
{
    openOn(1);
    notes.back();
    EXPECT_EQ(notes.page(), 0);
    notes.forward();
    notes.forward();
    notes.back();
    EXPECT_EQ(notes.page(), 1);
    for (int i = 0; i < 4; ++i)
        notes.forward();
    EXPECT_EQ(notes.page(), 5);
    EXPECT_TRUE(notes.open());

    notes.forward(); // "Done"
    EXPECT_FALSE(notes.open());
    EXPECT_FALSE(model.transientInteraction());
    EXPECT_TRUE(model.isExpanded()) << "the panel stays open under the card";
    EXPECT_GT(layouts, 0);
}

TEST_F(ReleaseNotesTest, OpeningAgainStartsOnTheFirstPage)
{
    openOn(4);
    notes.close();
    model.showReleaseNotes();
    EXPECT_EQ(notes.page(), 0);
    EXPECT_EQ(notes.title(), QStringLiteral("What's new"));
    EXPECT_EQ(notes.counter(), QStringLiteral("1/6"));
}

TEST_F(ReleaseNotesTest, SkipClosesTheCardOnly)
{
    openOn(3);
    const QString tab = model.activeTabRaw();
    notes.close();
    EXPECT_FALSE(notes.open());
    EXPECT_FALSE(model.releaseNotesOpen());
    EXPECT_FALSE(model.transientInteraction());
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTabRaw(), tab);
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(openedOnPage.isEmpty());
}

TEST_F(ReleaseNotesTest, TryItLeavesThePanelOpenOnThePagesTab)
{
    const struct {
        int page;
        IslandTab tab;
    } rows[] = {{2, IslandTab::focus}, {5, IslandTab::music}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        openOn(row.page);
        notes.act(QStringLiteral("tryIt"));
        EXPECT_FALSE(notes.open());
        EXPECT_FALSE(model.transientInteraction());
        EXPECT_EQ(model.activeTab(), row.tab);
        EXPECT_TRUE(model.isExpanded());
        EXPECT_EQ(layouts, 2) << "once for the card, once for the tab";
        EXPECT_TRUE(openedOnPage.isEmpty());
    }
}

TEST_F(ReleaseNotesTest, OpenSettingsSelectsThePageBeforeTheWindowOpens)
{
    const struct {
        int page;
        const char* settings;
    } rows[] = {{3, "About"}, {4, "Features"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        openedOnPage.clear();
        openOn(row.page);
        notes.act(QStringLiteral("openSettings"));
        EXPECT_FALSE(notes.open());
        EXPECT_FALSE(model.transientInteraction());
        EXPECT_EQ(openedOnPage, QStringList{QString::fromLatin1(row.settings)});
    }
}

TEST_F(ReleaseNotesTest, TheLastPageStartsTheTourOrTheSettingsGuide)
{
    openOn(6);
    notes.act(QStringLiteral("takeTour"));
    EXPECT_FALSE(notes.open());
    EXPECT_TRUE(model.whatsNewOpen());
    EXPECT_EQ(model.onboarding().whatsNewPage(), 0);
    EXPECT_TRUE(model.isExpanded());
    model.dismissWhatsNew();

    openedOnPage.clear();
    openOn(6);
    notes.act(QStringLiteral("settingsGuide"));
    EXPECT_FALSE(notes.open());
    EXPECT_TRUE(model.onboarding().settingsGuideOpen());
    EXPECT_EQ(openedOnPage, QStringList{QStringLiteral("General")});
}

TEST_F(ReleaseNotesTest, AnActionThePageDoesNotShowDoesNothing)
{
    openOn(1);
    for (const char* id : {"tryIt", "openSettings", "takeTour", "settingsGuide", "bogus"})
        notes.act(QString::fromLatin1(id));
    EXPECT_TRUE(notes.open());
    EXPECT_FALSE(model.whatsNewOpen());
    EXPECT_TRUE(openedOnPage.isEmpty());
}

TEST_F(ReleaseNotesTest, VersionLineNamesTheProgramWithOrWithoutAVersion)
{
    EXPECT_EQ(notes.versionLine(), QStringLiteral("Quorvena 2.4.1"));
    version.clear();
    EXPECT_EQ(notes.versionLine(), QStringLiteral("Quorvena "));
    ReleaseNotes unset{model, {}};
    EXPECT_EQ(unset.versionLine(), QStringLiteral("Quorvena "));
}

TEST_F(ReleaseNotesTest, TextsFollowTheLanguageButTheCounterDoesNot)
{
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    openOn(1);
    EXPECT_NE(notes.title(), QStringLiteral("What's new"));
    EXPECT_EQ(notes.counter(), QStringLiteral("1/6"));
    EXPECT_TRUE(notes.versionLine().startsWith(QLatin1String("Quorvena ")));
}

TEST_F(ReleaseNotesTest, CompanionMovesAtMostFifteenTimesASecondAndStandsStillWithoutMotion)
{
    model.updateSettings([](TarvioSettings& s) { s.pomodoroCharacter = QStringLiteral("Custom"); });
    openOn(1);
    QSignalSpy frames(&notes, &ReleaseNotes::companionTimeChanged);
    clock.advance(1);
    EXPECT_EQ(frames.count(), 0) << "only the second page shows the companion";

    notes.forward();
    EXPECT_EQ(notes.character(), QStringLiteral("Custom"));
    frames.clear();
    const double start = notes.companionTime();
    clock.advance(1);
    EXPECT_GE(frames.count(), 14);
    EXPECT_LE(frames.count(), 15);
    EXPECT_NEAR(notes.companionTime() - start, 1.0, 0.07);

    model.updateSettings([](TarvioSettings& s) { s.reduceMotion = true; });
    frames.clear();
    clock.advance(1);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(notes.reduceMotion());

    model.updateSettings([](TarvioSettings& s) { s.reduceMotion = false; });
    notes.close();
    frames.clear();
    clock.advance(1);
    EXPECT_EQ(frames.count(), 0) << "a closed card draws nothing";
}

} // namespace
