// The notes area as the island builds it: its objects wired to a fake
// island, the fake desktop server and the fake clock.
#include "features/notes/localtodostore.h"
#include "features/notes/notereminderservice.h"
#include "features/notes/notesmodule.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifications.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QuickNote reminding(const QDateTime& at)
{
    QuickNote n;
    n.id = QUuid::createUuid();
    n.text = QStringLiteral("remember");
    n.createdAt = at.addDays(-1);
    n.reminderAt = at;
    return n;
}

class NotesModuleTest : public ::testing::Test {
protected:
    NotesModule& make(bool withServer = true)
    {
        module = std::make_unique<NotesModule>(clock, defaults, folder.paths(), island, NotesModule::Platform{
            .notifications = withServer ? &desktop : nullptr,
            .programActive = [this] { return active; },
            .copyText = [this](const QString& text) { copied << text; },
        });
        return *module;
    }
    void ticks(int n) { clock.advance(n * NotesModule::tickPeriod); }
    std::vector<QUuid> delivered() const
    {
        std::vector<QUuid> ids;
        for (const QuickNote& n : module->notes().notes())
            if (n.reminderDeliveredAt)
                ids.push_back(n.id);
        return ids;
    }

    test::TempFolder folder;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeNotifications desktop;
    bool active = false;
    QStringList copied;
    std::unique_ptr<NotesModule> module;
};

TEST_F(NotesModuleTest, NotesJoinTheContentFileBeforeStartAndTheStoresComeWithIt)
{
    NotesModule& notes = make();
    ASSERT_EQ(island.sections.size(), 1);
    EXPECT_EQ(island.sections.first(), &notes.notes());
    // The stored defaults are read only once the island migrated them.
    EXPECT_EQ(notes.todos(), nullptr);
    EXPECT_EQ(notes.parlo(), nullptr);

    notes.start();
    ASSERT_NE(notes.todos(), nullptr);
    ASSERT_NE(notes.parlo(), nullptr);
    ASSERT_TRUE(notes.todos()->addTask(QStringLiteral("call back")));
    notes.todos()->copyTask(storedform::uuidString(notes.todos()->archive().tasks.first().id));
    EXPECT_EQ(copied, QStringList{QStringLiteral("call back")});

    notes.setTransientInteraction(true);
    EXPECT_TRUE(island.transient);
    notes.setTransientInteraction(false);
    EXPECT_FALSE(island.transient);
}

TEST_F(NotesModuleTest, DueRemindersWaitWhileTheScreenIsLocked)
{
    NotesModule& module = make();
    module.start();
    const QuickNote due = reminding(clock.now());
    QuickNote trashed = reminding(clock.now());
    trashed.deletedAt = clock.now();
    module.notes().setNotes({due, reminding(clock.now().addSecs(3600)), trashed});

    island.locked = true;
    ticks(3);
    EXPECT_TRUE(delivered().empty());

    island.locked = false;
    ticks(1);
    EXPECT_EQ(delivered(), std::vector<QUuid>{due.id});
    ASSERT_EQ(island.banners.size(), 1);
    EXPECT_EQ(island.banners.first().title, QStringLiteral("Note reminder"));
    ticks(1);
    EXPECT_EQ(delivered().size(), 1u);
    EXPECT_EQ(island.banners.size(), 1); // delivered once
}

TEST_F(NotesModuleTest, WithoutADueReminderNothingTicksAndALaterReminderStillComesOnTime)
{
    NotesModule& module = make(false);
    const std::size_t idle = clock.pendingCount();
    module.start();
    EXPECT_EQ(clock.pendingCount(), idle) << "no reminder: no tick";

    const QDateTime at = clock.now().addSecs(2 * 3600);
    module.notes().setNotes({reminding(at)});
    EXPECT_EQ(clock.pendingCount(), idle + 1);
    clock.advance(2 * 3600 - 1);
    EXPECT_TRUE(delivered().empty());
    clock.advance(1);
    ASSERT_EQ(delivered().size(), 1u);
    EXPECT_EQ(module.notes().notes().first().reminderDeliveredAt, at);
    EXPECT_EQ(clock.pendingCount(), idle) << "delivered: nothing left to wait for";

    // Edits while a reminder is close never put its delivery off.
    module.notes().setNotes({reminding(clock.now().addMSecs(300))});
    for (int i = 0; i < 2; ++i) {
        clock.advance(0.2);
        module.notes().createNote(QStringLiteral("typing"));
    }
    clock.advance(0.1);
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(NotesModuleTest, AnUpcomingReminderGoesToTheDesktopAndItsClickOpensTheNote)
{
    NotesModule& module = make();
    const QUuid later = module.notes().createNote(QStringLiteral("remember"));
    module.notes().setNoteReminder(later, clock.now().addSecs(60));
    clock.advance(0);
    ASSERT_TRUE(module.reminderService().authorized());

    clock.advance(60);
    ASSERT_EQ(desktop.shown.size(), 1);
    EXPECT_EQ(desktop.shown.first().title, QStringLiteral("Note reminder"));
    EXPECT_EQ(desktop.shown.first().body, QStringLiteral("remember"));

    island.expanded = false;
    desktop.click(desktop.shown.first().id);
    EXPECT_TRUE(island.expanded);
    EXPECT_EQ(island.tab, IslandTab::notes);
    EXPECT_EQ(module.notes().selectedNoteID(), later);
}

TEST_F(NotesModuleTest, InFrontAReminderBecomesTheIslandsBannerInstead)
{
    active = true;
    NotesModule& module = make();
    const QUuid later = module.notes().createNote(QStringLiteral("remember"));
    module.notes().setNoteReminder(later, clock.now().addSecs(60));
    clock.advance(60);
    EXPECT_TRUE(desktop.shown.isEmpty());
    EXPECT_EQ(delivered(), std::vector<QUuid>{later});
    EXPECT_EQ(island.banners.size(), 1);
}

TEST_F(NotesModuleTest, WithoutANotificationServerNothingIsScheduled)
{
    NotesModule& module = make(false);
    module.start();
    module.reminderService().requestAuthorization();
    const QUuid later = module.notes().createNote(QStringLiteral("remember"));
    module.notes().setNoteReminder(later, clock.now().addSecs(60));
    clock.advance(0);
    EXPECT_FALSE(module.reminderService().authorized());
    clock.advance(60);
    EXPECT_TRUE(desktop.shown.isEmpty());
    // The tick still brings it to the island.
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(NotesModuleTest, ARestoredBackupWithOnlyTrashedNotesSelectsNothing)
{
    NotesModule& module = make();
    QuickNote gone = reminding(clock.now());
    gone.deletedAt = clock.now();
    module.notes().setSelectedNoteID(QUuid::createUuid());
    ContentSection& section = *island.sections.first();
    section.aboutToRestore();
    section.takeRecords({{}, {}, {gone}});
    section.restored();
    EXPECT_FALSE(module.notes().selectedNoteID());
}

TEST_F(NotesModuleTest, StopWritesThePendingEditAtOnce)
{
    NotesModule& module = make();
    const QUuid id = module.notes().createNote(QStringLiteral("draft"));
    module.notes().editNote(id, documentFromPlainText(QStringLiteral("draft, longer")));
    ASSERT_TRUE(module.notes().savePending());
    const int saves = island.saves;
    module.stop();
    EXPECT_FALSE(module.notes().savePending());
    EXPECT_EQ(island.saves, saves + 1);
}

// The view compiled ahead is the tab's own file: under another name the
// compile fails unseen and the first open waits for it again.
TEST(NotesModuleViewsTest, TheTabCompiledAheadIsTheViewTheModuleShips)
{
    QQmlEngine engine;
    NotesModule::compileTabAhead(engine);
    const auto held = engine.findChildren<QQmlComponent*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(held.size(), 1);
    const QUrl url = held.first()->url();
    EXPECT_EQ(url.scheme(), QStringLiteral("qrc"));
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << url.toString().toStdString();
}

} // namespace
