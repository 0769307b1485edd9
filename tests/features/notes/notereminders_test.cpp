// Note reminders through our notification centre, the fake desktop server
// and the fake clock.
#include "features/notes/notereminderservice.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifications.h"
#include "platform/storedform.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class NoteRemindersTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeNotifications desktop;
    bool active = false;
    bool locked = false;
    NotificationCentre centre{clock, desktop, {[this] { return active; }, [this] { return locked; }}};
    QList<QUuid> delivered, opened;
    QList<IslandBanner> banners;
    NativeNotificationPreview preview{centre,
                                      {[this](const QUuid& id) { delivered << id; },
                                       [this](const QUuid& id) { opened << id; },
                                       [this](IslandBanner b) { banners << b; },
                                       {}}};
    NoteReminderService service{clock, centre, preview, true, {}};

    QuickNote note(double inSeconds, const QString& text = "remember")
    {
        QuickNote n;
        n.id = QUuid::createUuid();
        n.text = text;
        n.createdAt = clock.now();
        n.reminderAt = clock.now().addMSecs(qint64(inSeconds * 1000));
        return n;
    }
    QStringList pendingIds()
    {
        QStringList out;
        for (const auto& r : centre.pending())
            out << r.identifier;
        return out;
    }
};

TEST_F(NoteRemindersTest, ReconcileKeepsTheFiftyEarliestUpcoming)
{
    QList<QuickNote> notes;
    for (int i = 60; i > 0; --i)
        notes.append(note(i * 60));
    QuickNote trashed = note(30);
    trashed.deletedAt = clock.now();
    QuickNote done = note(30);
    done.reminderDeliveredAt = clock.now();
    notes << trashed << done << note(-5);
    service.reconcile(notes);
    service.reconcile(notes);
    service.reconcile(notes);
    EXPECT_TRUE(centre.pending().isEmpty()); // runs after the caller returns
    clock.advance(0);
    const auto pending = centre.pending();
    ASSERT_EQ(pending.size(), 50);
    EXPECT_EQ(pending.first().delay, 60);
    EXPECT_EQ(pending.last().delay, 50 * 60);
    EXPECT_EQ(pending.first().identifier, NoteReminderService::prefix + storedform::uuidString(notes[59].id));
    EXPECT_TRUE(service.authorized());
    EXPECT_FALSE(service.denied());
}

TEST_F(NoteRemindersTest, RequestsFollowTheNotes)
{
    NotificationRequest other{"tarvio.native-notification-preview", "t", "b", {}, 100};
    centre.add(other);
    QuickNote soon = note(0.4, QString(250, 'x'));
    service.reconcile({soon});
    clock.advance(0);
    ASSERT_EQ(centre.pending().size(), 2);
    EXPECT_EQ(centre.pending().last().delay, 1);
    EXPECT_EQ(centre.pending().last().body.size(), 200);

    soon.deletedAt = clock.now();
    service.reconcile({soon});
    clock.advance(0);
    EXPECT_EQ(pendingIds(), QStringList{other.identifier});
}

TEST_F(NoteRemindersTest, ArrivalInFrontIsTheIslandsBannerElseTheDesktops)
{
    const QuickNote a = note(10), b = note(20);
    service.reconcile({a, b});
    clock.advance(0);
    active = true;
    clock.advance(10);
    EXPECT_EQ(delivered, QList<QUuid>{a.id});
    EXPECT_TRUE(desktop.shown.isEmpty());

    active = false;
    locked = true;
    clock.advance(10);
    ASSERT_EQ(desktop.shown.size(), 1);
    EXPECT_TRUE(desktop.shown[0].defaultAction);
    EXPECT_TRUE(desktop.shown[0].body.isEmpty()); // no note text on a locked screen

    // Only our own notification opens a note.
    desktop.click(desktop.shown[0].id + 1);
    EXPECT_TRUE(opened.isEmpty());
    desktop.click(desktop.shown[0].id);
    EXPECT_EQ(opened, QList<QUuid>{b.id});
}

TEST_F(NoteRemindersTest, TestNotificationShowsOnTheDesktopEvenInFront)
{
    preview.send();
    active = true;
    clock.advance(9.9);
    EXPECT_TRUE(desktop.shown.isEmpty());
    clock.advance(0.2);
    ASSERT_EQ(desktop.shown.size(), 1);
    EXPECT_EQ(desktop.shown[0].title, "Notification preview");
    desktop.click(desktop.shown[0].id);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(banners.isEmpty());
}

TEST_F(NoteRemindersTest, OutsideTheInstallNothingIsScheduled)
{
    NoteReminderService off{clock, centre, preview, false, {}};
    off.reconcile({note(100)});
    clock.advance(1);
    EXPECT_TRUE(centre.pending().isEmpty());
    EXPECT_FALSE(off.authorized());
}

} // namespace
