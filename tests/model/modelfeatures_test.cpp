// Shelf, notes, timer with Pomodoro and focus statistics, keep-awake and
// onboarding, each against plain state and the fake clock.
#include "model/fileshelf.h"
#include "model/focustimer.h"
#include "model/keepawakestate.h"
#include "model/onboarding.h"
#include "model/quicknotes.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// ---- Shelf ----

class FileShelfTest : public ::testing::Test {
protected:
    FileShelf shelf{clock, FileShelf::Host{
                               .shelf = [this] { return items; },
                               .setShelf = [this](QList<ShelfItem> s) { items = std::move(s); },
                               .save = [this] { ++saves; },
                               .isExpanded = [this] { return expanded; },
                               .activeTab = [this] { return tab; },
                               .toggleExpanded = [this](IslandTab t) { expanded = true; tab = t; ++toggles; },
                               .setTransientInteraction = [this](bool on) { transient = on; },
                               .changed = {},
                           }};
    QStringList paths() const
    {
        QStringList p;
        for (const auto& i : items)
            p << i.path;
        return p;
    }
    QString make(const QString& name)
    {
        QFile f(folder.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return QFileInfo(f).canonicalFilePath();
    }
    FakeClock clock;
    tarvio::test::TempFolder folder;
    QList<ShelfItem> items;
    int saves = 0, toggles = 0;
    bool expanded = false, transient = false;
    IslandTab tab = IslandTab::home;
};

TEST_F(FileShelfTest, DuplicatesThroughLinksAndDotsAddOneItem)
{
    const QString a = make("a.txt");
    QFile::link(a, folder.path() + "/link.txt");
    QDir().mkdir(folder.path() + "/sub");
    shelf.addFiles({QUrl::fromLocalFile(a), QUrl::fromLocalFile(folder.path() + "/link.txt"),
                    QUrl::fromLocalFile(folder.path() + "/sub/../a.txt"), QUrl("https://example.com/a.txt")});
    EXPECT_EQ(paths(), QStringList{a});
}

TEST_F(FileShelfTest, LastFileOfADropComesFirstAndEveryCallSaves)
{
    const QString a = make("a"), b = make("b"), c = make("c");
    shelf.addFiles({QUrl::fromLocalFile(a)});
    shelf.addFiles({QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)});
    EXPECT_EQ(paths(), (QStringList{c, b, a}));
    shelf.addFiles({});
    shelf.addFiles({QUrl::fromLocalFile(a)});
    EXPECT_EQ(saves, 4);
    shelf.removeFile(items[1]);
    shelf.removeFile(ShelfItem{QUuid::createUuid(), "x", {}});
    EXPECT_EQ(paths(), (QStringList{c, a}));
    EXPECT_EQ(saves, 6);
    EXPECT_TRUE(QFile::exists(b)); // the file itself stays
}

TEST_F(FileShelfTest, MissingPathsKeepTheirTails)
{
    const QString real = QFileInfo(folder.path()).canonicalFilePath();
    QFile::link(real, folder.path() + "/alias");
    // Two different missing files must not collapse into one entry.
    EXPECT_EQ(FileShelf::normalizedPath(folder.path() + "/alias/gone/one.txt"), real + "/gone/one.txt");
    shelf.addFiles({QUrl::fromLocalFile(folder.path() + "/gone1"), QUrl::fromLocalFile(folder.path() + "/gone2")});
    EXPECT_EQ(paths(), (QStringList{real + "/gone2", real + "/gone1"}));
}

TEST_F(FileShelfTest, DropOpensTheShelfOnceAndHoldsThePanel)
{
    shelf.beginFileDrop();
    EXPECT_TRUE(expanded);
    EXPECT_EQ(tab, IslandTab::shelf);
    EXPECT_TRUE(transient);
    EXPECT_TRUE(shelf.fileDropTargeted());
    shelf.beginFileDrop();
    EXPECT_EQ(toggles, 1);
}

// ---- Notes ----

class QuickNotesTest : public ::testing::Test {
protected:
    QuickNotes notes{clock, QuickNotes::Host{
                                .notes = [this] { return list; },
                                .setNotes = [this](QList<QuickNote> n) { list = std::move(n); },
                                .save = [this] { ++saves; },
                                .reconcileReminders = [this](const QList<QuickNote>&) { ++reconciles; },
                                .setNoteSaveError = [this](std::optional<QString> e) { error = e; },
                                .showBanner = [this](IslandBanner b) { banners.append(std::move(b)); },
                                .selectNote = [this](QUuid id) { selected = id; },
                                .isExpanded = [this] { return expanded; },
                                .setActiveTab = [this](IslandTab t) { tab = t; },
                                .toggleExpanded = [this](IslandTab t) { expanded = true; tab = t; },
                            }};
    static NoteEditorDocument doc(const QString& text)
    {
        return {QByteArray(R"({"type":"doc","content":[{"type":"paragraph"}]})"), text};
    }
    FakeClock clock;
    QList<QuickNote> list;
    int saves = 0, reconciles = 0;
    std::optional<QString> error;
    QList<IslandBanner> banners;
    std::optional<QUuid> selected;
    bool expanded = false;
    IslandTab tab = IslandTab::home;
};

TEST_F(QuickNotesTest, EditsAreSavedOnce350msAfterTheLast)
{
    const QUuid id = notes.createNote("first");
    const int afterCreate = saves;
    for (int i = 0; i < 3; ++i) {
        notes.editNote(id, doc(QString("draft %1").arg(i)));
        clock.advance(0.2);
    }
    EXPECT_EQ(saves, afterCreate);
    EXPECT_EQ(list.first().text, "draft 2"); // visible at once
    clock.advance(0.15);
    EXPECT_EQ(saves, afterCreate + 1);

    // Another operation writes the pending edit now; nothing follows.
    notes.editNote(id, doc("again"));
    notes.createNote("second");
    clock.advance(1);
    EXPECT_EQ(saves, afterCreate + 2);
}

TEST_F(QuickNotesTest, InvalidDocumentIsRefusedWithAMessage)
{
    const QUuid id = notes.createNote("keep");
    notes.editNote(id, {QByteArray("[1,2]"), "lost"});
    notes.editNote(id, {QByteArray(R"({"type":"doc"})"), QString(QuickNotes::maximumDocumentTextLength + 1, 'x')});
    EXPECT_EQ(list.first().text, "keep");
    EXPECT_TRUE(error.has_value());
    EXPECT_FALSE(notes.savePending());
}

TEST_F(QuickNotesTest, TrashedNotesRefuseEditsRemindersAndOpening)
{
    const QUuid id = notes.createNote("trash me");
    notes.deleteNote(list.first());
    const QDateTime firstDeletion = *list.first().deletedAt;
    notes.editNote(id, doc("changed"));
    notes.setNoteReminder(id, clock.now().addSecs(60));
    notes.openNote(id);
    EXPECT_EQ(list.first().text, "trash me");
    EXPECT_FALSE(list.first().reminderAt);
    EXPECT_FALSE(selected);

    clock.advance(5);
    notes.deleteNote(list.first());
    EXPECT_GT(*list.first().deletedAt, firstDeletion);
    notes.recoverNote(id);
    EXPECT_FALSE(list.first().deletedAt);
}

TEST_F(QuickNotesTest, ReminderIsDeliveredOnceAsABanner)
{
    const QUuid id = notes.createNote("\n\n" + QString(150, 'a') + "\nsecond");
    notes.setNoteReminder(id, clock.now().addSecs(-1));
    EXPECT_FALSE(list.first().reminderAt); // past dates are ignored
    notes.setNoteReminder(id, clock.now().addSecs(60));
    clock.advance(60);
    notes.deliverNoteReminder(id, clock.now());
    notes.deliverNoteReminder(id, clock.now());
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].title, "Note reminder");
    EXPECT_EQ(banners[0].detail, QString(100, 'a'));
    EXPECT_TRUE(banners[0].isNeutral);

    banners[0].primaryAction();
    EXPECT_EQ(selected, id);
    EXPECT_EQ(tab, IslandTab::notes);

    notes.setNoteReminder(id, std::nullopt);
    EXPECT_FALSE(list.first().reminderDeliveredAt);
}

TEST_F(QuickNotesTest, TrashedNoteGetsNoReminderBanner)
{
    const QUuid id = notes.createNote("\n\n");
    notes.setNoteReminder(id, clock.now().addSecs(1));
    notes.deleteNote(list.first());
    clock.advance(2);
    notes.deliverNoteReminder(id, clock.now());
    EXPECT_TRUE(banners.isEmpty());
}

// ---- Timer, Pomodoro and focus statistics ----

class FocusTimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    FocusTimer timer{clock, defaults, FocusTimer::Host{
                                          .timer = [this] { return state; },
                                          .setTimer = [this](const TimerState& t) { state = t; },
                                          .statistics = [this] { return stats; },
                                          .setStatistics = [this](const FocusStatistics& s) { stats = s; },
                                          .settings = [this]() -> const TarvioSettings& { return settings; },
                                          .showBanner = [this](IslandBanner b, bool) { banners.append(std::move(b)); },
                                          .dismissBanner = [this] { ++dismissals; },
                                          .playTimerSound = [this] { ++sounds; },
                                          .layoutChanged = {},
                                          .bannerActivityWidth = [] { return 290.0; },
                                          .isExpanded = [] { return true; },
                                          .setActiveTab = [](IslandTab) {},
                                          .toggleExpanded = [](IslandTab) {},
                                          .closeTimerPreview = {},
                                      }};
    // The tick's countdown.
    void run(double seconds)
    {
        clock.advance(seconds);
        if (state.end) {
            state.remaining = std::max(0.0, clock.now().msecsTo(*state.end) / 1000.0);
            if (state.remaining == 0)
                timer.completeTimer();
        }
    }
    void finishPhase() { run(state.remaining + 1); }

    FakeClock clock;
    MemoryDefaults defaults;
    TimerState state;
    FocusStatistics stats;
    TarvioSettings settings;
    QList<IslandBanner> banners;
    int dismissals = 0, sounds = 0;
};

TEST_F(FocusTimerTest, PauseKeepsTheExactRemainderAndAPlainEndRunsTheFullLengthAgain)
{
    timer.setTimerDuration(1);
    timer.startTimer();
    run(49.6);
    timer.pauseTimer();
    EXPECT_NEAR(state.remaining, 10.4, 1e-9);
    timer.startTimer();
    run(10.4);
    EXPECT_FALSE(state.started);
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].title, "Timer complete");
    EXPECT_EQ(banners[0].replacingActivityWidth, 290.0);
    timer.startTimer();
    EXPECT_EQ(clock.now().secsTo(*state.end), 60);
}

TEST_F(FocusTimerTest, ExtendOnlyWhileStarted)
{
    timer.extendTimer();
    EXPECT_EQ(state.duration, 900);
    timer.startTimer();
    timer.pauseTimer();
    timer.extendTimer();
    EXPECT_EQ(state.remaining, 960);
    EXPECT_EQ(state.duration, 960);
}

TEST_F(FocusTimerTest, PomodoroCycleCountsFocusOnceAndFiveMoreMinutesKeepThePhase)
{
    timer.startOrOpenPomodoro();
    finishPhase();
    ASSERT_EQ(state.completion, PomodoroCompletion::focus);
    EXPECT_EQ(stats.total, 1);
    EXPECT_EQ(banners.last().title, "Focus complete");
    EXPECT_TRUE(banners.last().persistent);

    timer.continuePomodoroWithFocus(); // nothing to extend into: completion cleared by start
    timer.resetTimer();
    timer.startOrOpenPomodoro();
    finishPhase();
    EXPECT_EQ(stats.total, 2);

    // "Five more minutes" of focus ends without a second count.
    state.completion = PomodoroCompletion::focus;
    timer.extendCompletedPomodoro();
    EXPECT_EQ(state.duration, 300);
    finishPhase();
    EXPECT_EQ(stats.total, 2);

    // Take a break, then extend it: still break time.
    timer.continuePomodoroWithBreak();
    EXPECT_TRUE(state.isBreak);
    finishPhase();
    EXPECT_EQ(banners.last().title, "Break complete");
    banners.last().secondaryAction(); // Five more minutes
    EXPECT_TRUE(state.isBreak);
    EXPECT_EQ(state.duration, 300);
    EXPECT_EQ(dismissals, 1);
    finishPhase();
    EXPECT_EQ(banners.last().title, "Break complete");
    timer.continuePomodoroWithBreak(); // only after focus
    EXPECT_FALSE(state.started);
}

TEST_F(FocusTimerTest, PomodoroDoesNotTakeOverAPlainTimer)
{
    timer.startTimer();
    timer.startOrOpenPomodoro();
    EXPECT_FALSE(state.pomodoro);
}

struct BreakCase {
    const char* name;
    double every;
    int total;
    double minutes;
};

class LongBreakTest : public FocusTimerTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LongBreakTest, LongBreakFollowsEveryNthRecordedSession)
{
    settings.pomodoroLongBreakEvery = GetParam().every;
    stats.total = GetParam().total;
    EXPECT_EQ(timer.nextPomodoroBreakMinutes(), GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(Breaks, LongBreakTest,
                         ::testing::Values(BreakCase{"eighthOfFour", 4, 8, 15}, BreakCase{"fifthOfFour", 4, 5, 5},
                                           BreakCase{"everyZero", 0, 3, 15}, BreakCase{"everyOne", 1, 1, 15},
                                           BreakCase{"noSessionYet", 4, 0, 5}, BreakCase{"fractionDropped", 2.9, 3, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTimerTest, StreaksAndDayKeysFollowTheCalendar)
{
    timer.recordFocusSession();
    timer.recordFocusSession();
    EXPECT_EQ(stats.today, 2);
    EXPECT_EQ(stats.streak, 1);
    clock.advance(86'400);
    timer.recordFocusSession();
    EXPECT_EQ(stats.streak, 2);
    EXPECT_EQ(stats.today, 1);
    clock.advance(2 * 86'400);
    timer.recordFocusSession();
    EXPECT_EQ(stats.streak, 1);
    EXPECT_EQ(stats.total, 4);

    EXPECT_EQ(defaults.integerValue("tarvio.focusTotal"), 4);
    EXPECT_EQ(defaults.integerValue("tarvio.focusStreak"), 1);
    EXPECT_EQ(defaults.dateValue("tarvio.lastFocusDay"), clock.now());
    const auto history = defaults.value("tarvio.focusHistory")->toDictionary();
    ASSERT_TRUE(history);
    EXPECT_EQ((*history)["2026-01-05"], 2);
    EXPECT_EQ((*history)["2026-01-08"], 1);

    const auto week = timer.focusWeek();
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.back().count, 1);
    EXPECT_EQ(week[3].count, 2); // three days back
    EXPECT_EQ(week[4].count, 1);
    EXPECT_EQ(week[5].count, 0);
}

TEST_F(FocusTimerTest, HistoryKeepsNinetyDays)
{
    stats.history = {{"2025-10-06", 1}, {"2025-10-07", 2}, {"2020-01-01", 9}};
    timer.recordFocusSession(); // 2026-01-05; 90 days back is 2025-10-07
    EXPECT_EQ(stats.history.size(), 2u);
    EXPECT_EQ(stats.history.count("2025-10-07"), 1u);
}

// ---- Keep-awake ----

class KeepAwakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("TZ", "UTC");
        tzset();
    }
    KeepAwakeState awake{clock, KeepAwakeState::Host{
                                    .service = [this] { return static_cast<KeepAwake*>(&service); },
                                    .settings = [this]() -> const TarvioSettings& { return settings; },
                                    .playSound = [this] { ++sounds; },
                                    .showBanner = [this](IslandBanner b) { banners.append(std::move(b)); },
                                    .layoutChanged = [this] { ++layouts; },
                                    .closeAwakePreview = {},
                                    .changed = {},
                                }};
    void tick()
    {
        clock.advance(0.5);
        awake.expire();
    }
    FakeClock clock;
    FakeKeepAwake service;
    TarvioSettings settings;
    QList<IslandBanner> banners;
    int sounds = 0, layouts = 0;
};

TEST_F(KeepAwakeTest, TimedPeriodEndsOnTheTickAndReleasesTheOneHold)
{
    awake.startAwake(clock.now().addSecs(60), true);
    awake.startAwake(clock.now().addSecs(30), true);
    EXPECT_EQ(service.grantCount(), 1);
    EXPECT_EQ(banners.size(), 2);
    for (int i = 0; i < 59; ++i)
        tick();
    EXPECT_TRUE(awake.isAwake()); // the later start moved the end earlier
    for (int i = 0; i < 1; ++i)
        tick();
    EXPECT_FALSE(awake.isAwake());
    EXPECT_EQ(service.releaseCount(), 1);
}

TEST_F(KeepAwakeTest, OpenEndedStartRemovesTheEnd)
{
    awake.startAwake(clock.now().addSecs(10), false);
    awake.startAwake(std::nullopt, false);
    for (int i = 0; i < 40; ++i)
        tick();
    EXPECT_TRUE(awake.isAwake());
    EXPECT_TRUE(banners.isEmpty());
}

TEST_F(KeepAwakeTest, PastEndRefusalAndStopWhileAsking)
{
    const int before = layouts;
    awake.startAwake(clock.now().addSecs(-1), true);
    EXPECT_EQ(layouts, before);
    EXPECT_EQ(service.reasons().size(), 0);

    service.setRefuse(true);
    awake.startAwake(std::nullopt, true);
    EXPECT_FALSE(awake.isAwake());
    EXPECT_TRUE(banners.isEmpty());

    service.setRefuse(false);
    service.replies().setHeld(true);
    awake.startAwake(std::nullopt, true);
    awake.stopAwake();
    service.replies().releaseAll();
    EXPECT_FALSE(awake.isAwake());
    EXPECT_FALSE(service.isHeld()); // the late grant is given back
}

struct TimeCase {
    const char* name;
    const char* format;
    const char* expected;
};

class KeepAwakeBannerTest : public KeepAwakeTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(KeepAwakeBannerTest, DetailNamesTheEndInTheClockFormat)
{
    settings.timeFormat = GetParam().format;
    settings.language = "en";
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    awake.startAwake(QDateTime(QDate(2026, 1, 5), QTime(17, 30), Qt::UTC), true);
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].detail, GetParam().expected);
    EXPECT_EQ(banners[0].symbol, "cup.and.saucer.fill");
}

INSTANTIATE_TEST_SUITE_P(Formats, KeepAwakeBannerTest,
                         ::testing::Values(TimeCase{"twentyFour", "24-Hour", "Until 17:30"},
                                           TimeCase{"twelve", "12-Hour", "Until 5:30 PM"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Onboarding ----

class OnboardingTest : public ::testing::Test {
protected:
    Onboarding guide{defaults, Onboarding::Host{
                                   .applicationVersion = [this] { return version; },
                                   .settings = [this]() -> const TarvioSettings& { return settings; },
                                   .onboardingOpen = [this] { return permissionOpen; },
                                   .setOnboardingOpen = [this](bool o) { permissionOpen = o; },
                                   .setTransientInteraction = [this](bool o) { transient = o; },
                                   .setActiveTab = [this](IslandTab t) { tab = t; },
                                   .setCommandPaletteOpen = [this](bool o) { palette = o; },
                                   .isExpanded = [this] { return expanded; },
                                   .setExpanded = [this](bool o) { expanded = o; },
                                   .hideLevelDisplays = {},
                                   .clearBanner = {},
                                   .showBanner = [this](IslandBanner b) { banners.append(std::move(b)); },
                                   .dismissBanner = {},
                                   .layoutChanged = {},
                                   .openSettings = {},
                                   .changed = {},
                               }};
    MemoryDefaults defaults;
    TarvioSettings settings;
    std::optional<QString> version = QStringLiteral("2.0");
    bool permissionOpen = false, transient = false, palette = false, expanded = false;
    IslandTab tab = IslandTab::notes;
    QList<IslandBanner> banners;
};

TEST_F(OnboardingTest, FirstLaunchTourThenUpdateBannerOnce)
{
    guide.showWhatsNewIfNeeded();
    EXPECT_TRUE(guide.whatsNewOpen());
    EXPECT_EQ(tab, IslandTab::home);
    EXPECT_TRUE(expanded);
    guide.dismissWhatsNew();
    EXPECT_EQ(defaults.stringValue("tarvio.lastSeenVersion"), "2.0");

    guide.showWhatsNewIfNeeded();
    EXPECT_TRUE(banners.isEmpty());
    version = "2.1";
    guide.showWhatsNewIfNeeded();
    guide.showWhatsNewIfNeeded();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0].title, "Tarvio updated");
    EXPECT_TRUE(banners[0].persistent && banners[0].isUpdate);
}

TEST_F(OnboardingTest, TourFollowsTabsAndClampsPages)
{
    guide.replayFeatureTour();
    guide.setFeatureTourPage(9, IslandTab::quickSettings, false);
    EXPECT_EQ(guide.whatsNewPage(), 6);
    guide.setFeatureTourPage(-1, IslandTab::home, false);
    EXPECT_EQ(guide.whatsNewPage(), 0);
    guide.setFeatureTourPage(5, IslandTab::home, true);
    guide.followFeatureTourTabSelection(IslandTab::notes);
    EXPECT_EQ(tab, IslandTab::home);
    EXPECT_TRUE(palette);
    guide.followFeatureTourTabSelection(IslandTab::shelf);
    EXPECT_EQ(guide.whatsNewPage(), 4);
    EXPECT_FALSE(palette);
}

TEST_F(OnboardingTest, PermissionGuideBlocksTheTourAndDeferringStoresOnlyTheVersion)
{
    guide.beginPermissionGuide();
    guide.replayFeatureTour();
    guide.showReleaseNotes();
    EXPECT_FALSE(guide.whatsNewOpen());
    EXPECT_FALSE(guide.releaseNotesOpen());
    guide.deferPermissionGuide();
    EXPECT_EQ(guide.answeredPermissionGuideVersion(), 3);
    EXPECT_FALSE(defaults.boolValue("tarvio.permissionGuideSeen"));
    EXPECT_TRUE(guide.whatsNewOpen()); // first launch: the tour follows
}

} // namespace
