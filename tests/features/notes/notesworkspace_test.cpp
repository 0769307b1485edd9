// The notes tab's state against plain notes and the fake clock.
#include "features/notes/notesworkspace.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class NotesWorkspaceTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeIslandContext island;
    QuickNotes notes{clock, island, {}};
    NotesWorkspace workspace;
    QStringList copied;
    void SetUp() override
    {
        workspace.setNow([this] { return clock.now(); });
        workspace.setNotes(&notes);
        NotesWorkspace::setCopyText([this](const QString& t) { copied << t; });
    }
    void TearDown() override { NotesWorkspace::setCopyText({}); }
    QStringList titles()
    {
        QStringList out;
        for (int i = 0; i < workspace.rows()->count(); ++i)
            out << workspace.rows()->get(i).value("title").toString();
        return out;
    }
    void edit(const QUuid& id, const QString& text) { notes.editNote(id, documentFromPlainText(text)); }
};

TEST_F(NotesWorkspaceTest, ListingSearchAndSelection)
{
    workspace.appear();
    EXPECT_TRUE(workspace.selectedID().isEmpty());
    const QUuid older = notes.createNote("Older note");
    clock.advance(60);
    edit(older, "Older NOTE edited");
    clock.advance(1);
    const QUuid fresh = notes.createNote("fresh one");
    EXPECT_EQ(titles(), (QStringList{"fresh one", "Older NOTE edited"}));

    workspace.select(storedform::uuidString(older));
    workspace.setQuery("note");
    EXPECT_EQ(titles(), QStringList{"Older NOTE edited"});
    workspace.setQuery("fresh");
    EXPECT_FALSE(workspace.selectedID().isEmpty()); // hidden by the search, still open
    workspace.setQuery(" ");
    EXPECT_EQ(workspace.rows()->count(), 2);

    workspace.toggleTrash();
    EXPECT_TRUE(workspace.query().isEmpty());
    EXPECT_TRUE(workspace.selectedID().isEmpty());
    workspace.newNote();
    EXPECT_FALSE(workspace.showDeleted());
    EXPECT_EQ(titles().first(), "");
    Q_UNUSED(fresh);
}

TEST_F(NotesWorkspaceTest, DialogsAndTheirOutcomes)
{
    const QUuid id = notes.createNote("");
    workspace.appear();
    workspace.openDeletion();
    EXPECT_EQ(workspace.dialog(), "deletion");
    EXPECT_EQ(workspace.pendingDeletionTitle(), "");
    workspace.dismissDialog();
    EXPECT_EQ(workspace.dialog(), "");

    workspace.openReminder();
    EXPECT_EQ(workspace.dialog(), "reminder");
    EXPECT_EQ(workspace.reminderDate(), clock.now().addSecs(3600));
    workspace.setReminderDate(clock.now().addSecs(-1));
    EXPECT_FALSE(workspace.saveReminder()); // a past date keeps the dialog
    EXPECT_EQ(workspace.dialog(), "reminder");
    workspace.presetMinutes(5);
    EXPECT_TRUE(workspace.saveReminder());
    EXPECT_EQ(workspace.dialog(), "");
    EXPECT_TRUE(workspace.selectedHasReminder());

    workspace.openDeletion();
    workspace.confirmDeletion();
    EXPECT_TRUE(notes.notes().first().deletedAt.has_value());
    workspace.toggleTrash();
    EXPECT_EQ(workspace.selectedID(), storedform::uuidString(id));
    workspace.copyText();
    EXPECT_EQ(copied, QStringList{""});
    workspace.restoreSelected();
    EXPECT_FALSE(workspace.showDeleted());
    EXPECT_EQ(workspace.selectedID(), storedform::uuidString(id));

    workspace.setLinkAddress("  ftp://x.org ");
    workspace.openLink("");
    workspace.setLinkAddress("  ftp://x.org ");
    EXPECT_EQ(workspace.checkedLink(), "");
    EXPECT_TRUE(workspace.invalidLink());
    workspace.setLinkAddress("  https://x.org ");
    EXPECT_EQ(workspace.checkedLink(), "https://x.org");
}

TEST_F(NotesWorkspaceTest, ProposalsAndWidths)
{
    const QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0));
    EXPECT_EQ(NotesWorkspace::proposedReminder(std::nullopt, now), now.addSecs(3600));
    EXPECT_EQ(NotesWorkspace::proposedReminder(now.addSecs(30), now), now.addSecs(60));
    EXPECT_EQ(NotesWorkspace::proposedReminder(now.addDays(2), now), now.addDays(2));
    EXPECT_EQ(NotesWorkspace::tomorrowMorning(QDateTime(QDate(2026, 3, 1), QTime(23, 30))),
              QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(NotesWorkspace::tomorrowMorning(QDateTime(QDate(2026, 3, 1), QTime(0, 10))),
              QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    EXPECT_EQ(NotesWorkspace::dialogWidth(300), 292);
    EXPECT_EQ(NotesWorkspace::dialogWidth(500), 350);
}

} // namespace

// The tab can show before the stored notes are read: the first note to
// arrive then opens, as if it had been there; a later arrival does not.
TEST_F(NotesWorkspaceTest, ShownBeforeTheNotesAreReadOpensTheFirstToArrive)
{
    workspace.appear();
    EXPECT_TRUE(workspace.selectedID().isEmpty());
    const QUuid a = notes.createNote("Read from disk");
    EXPECT_EQ(workspace.selectedID(), storedform::uuidString(a));

    notes.setSelectedNoteID(std::nullopt);
    notes.createNote("Made later");
    EXPECT_TRUE(workspace.selectedID().isEmpty());

    // Hidden again before anything arrived: nothing opens by itself.
    QuickNotes empty{clock, island, {}};
    workspace.setNotes(&empty);
    workspace.appear();
    workspace.disappear();
    empty.createNote("While hidden");
    EXPECT_TRUE(workspace.selectedID().isEmpty());
}
