// Quick notes against plain state and the fake clock.
#include "features/notes/quicknotes.h"
#include "features/notes/notesworkspace.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class QuickNotesTest : public ::testing::Test {
protected:
    FakeIslandContext island;
    QuickNotes notes{clock, island, QuickNotes::Host{
                                .reconcileReminders = [this](const QList<QuickNote>&) { ++reconciles; },
                            }};
    static NoteEditorDocument doc(const QString& text) { return documentFromPlainText(text); }
    FakeClock clock;
    const QList<QuickNote>& list = notes.notes();
    int& saves = island.saves;
    int reconciles = 0;
    QList<IslandBanner>& banners = island.banners;
    const std::optional<QUuid>& selected = notes.selectedNoteID();
    bool& expanded = island.expanded;
    IslandTab& tab = island.tab;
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
    // Well-formed, but its text is not the tree's.
    NoteEditorDocument wrongText = doc("tree");
    wrongText.text = "other";
    notes.editNote(id, wrongText);
    EXPECT_EQ(list.first().text, "keep");
    EXPECT_TRUE(notes.noteSaveError().has_value());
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
    EXPECT_EQ(island.toolOpens, 1) << "opened from afar, so leaving waits before it closes";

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

} // namespace
