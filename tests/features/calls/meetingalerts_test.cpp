#include "features/calls/meetingalerts.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class MeetingAlertsTest : public testing::Test {
protected:
    AppModel& start(bool fullscreen = false)
    {
        AppModel& m = rig.start();
        m.updateSettings([fullscreen](TarvioSettings& s) {
            s.calendarAlerts = true;
            s.calendarMinutesBefore = 10;
            s.calendarFullscreenAlert = fullscreen;
        });
        return m;
    }
    MeetingAlertEvent meeting(double startsIn, double lasts = 1800, const QString& id = QStringLiteral("M1"))
    {
        MeetingAlertEvent e;
        e.id = id;
        e.title = QStringLiteral("Weekly sync");
        e.start = rig.clock.now().addMSecs(qint64(startsIn * 1000));
        e.end = e.start.addMSecs(qint64(lasts * 1000));
        return e;
    }
    int announcements() const { return announced; }
    void count()
    {
        rig.model->connect(rig.model.get(), &AppModel::bannerChanged, [this] {
            if (rig.model->banner() && rig.model->banner()->symbol == QLatin1String("calendar")
                && rig.model->banner()->id != lastID) {
                lastID = rig.model->banner()->id;
                ++announced;
            }
        });
    }
    test::ModelRig rig;
    int announced = 0;
    QUuid lastID;
};

TEST_F(MeetingAlertsTest, AnnouncedOnceWhenItEntersTheWindow)
{
    AppModel& m = start();
    count();
    rig.calendar.next = meeting(630);
    rig.clock.advance(29);
    EXPECT_EQ(announcements(), 0);
    rig.clock.advance(1.5);
    EXPECT_EQ(announcements(), 1);
    EXPECT_EQ(m.banner()->detail, "Starts in 10 min"); // at 10:00 exactly
    EXPECT_TRUE(m.banner()->persistent); // the default of the persistence switch
    m.dismissBanner();
    rig.clock.advance(120);
    EXPECT_EQ(announcements(), 1);
    EXPECT_GE(rig.calendar.refreshes, 5); // every 30 s
}

TEST_F(MeetingAlertsTest, DetailTruncatesMinutes_AndRunningOrEndedMeetings)
{
    struct Case {
        const char* name;
        double startsIn, lasts;
        QString detail; // empty: not announced
    };
    const Case cases[] = {
        {"in_59_s", 59, 1800, "Meeting started"},
        {"in_61_s", 61, 1800, "Starts in 1 min"},
        {"already_running", -600, 1800, "Meeting started"},
        {"already_ended", -3600, 1800, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        AppModel& m = local.start();
        MeetingAlertEvent e;
        e.id = QStringLiteral("X");
        e.title = QStringLiteral("T");
        e.start = local.clock.now().addMSecs(qint64((c.startsIn + 0.5) * 1000));
        e.end = e.start.addMSecs(qint64(c.lasts * 1000));
        local.calendar.next = e;
        m.updateSettings([](TarvioSettings& s) { s.calendarAlerts = true; });
        local.clock.advance(0.5);
        EXPECT_EQ(m.banner() ? m.banner()->detail : QString(), c.detail);
    }
}

TEST_F(MeetingAlertsTest, Snooze_ComesBackAMinuteLaterInTheFormChosenThen)
{
    AppModel& m = start(true);
    rig.calendar.next = meeting(120);
    rig.clock.advance(0.5);
    ASSERT_EQ(rig.panel.shown.size(), 1u);
    rig.panel.shown.back().snooze();
    EXPECT_TRUE(rig.calls->meetingAlerts().snoozed("M1"));

    m.updateSettings([](TarvioSettings& s) { s.calendarFullscreenAlert = false; });
    rig.clock.advance(59.5);
    EXPECT_FALSE(m.hasBanner());
    rig.clock.advance(0.5);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_EQ(m.banner()->title, "Weekly sync");
    EXPECT_TRUE(m.banner()->verbatimTitle);
    EXPECT_EQ(rig.panel.shown.size(), 1u);
}

TEST_F(MeetingAlertsTest, TwoSnoozesDueTogether_ComeOnConsecutiveTicks)
{
    AppModel& m = start(true);
    rig.calendar.next = meeting(120, 1800, QStringLiteral("A"));
    rig.clock.advance(0.5);
    rig.calendar.next = meeting(120, 1800, QStringLiteral("B"));
    rig.clock.advance(0.5);
    ASSERT_EQ(rig.panel.shown.size(), 2u);
    rig.panel.shown[0].snooze();
    rig.panel.shown[1].snooze();
    rig.calendar.next.reset();
    rig.clock.advance(60);
    EXPECT_EQ(rig.panel.shown.size(), 3u);
    rig.clock.advance(0.5);
    EXPECT_EQ(rig.panel.shown.size(), 4u);
    EXPECT_NE(rig.panel.shown[2].event.id, rig.panel.shown[3].event.id);
    (void)m;
}

TEST_F(MeetingAlertsTest, Preview_IsPersistent_JoinsNothing_StoresNothing)
{
    AppModel& m = start();
    rig.calls->meetingAlerts().previewMeetingAlert(false);
    ASSERT_TRUE(m.hasBanner());
    EXPECT_TRUE(m.banner()->persistent);
    EXPECT_EQ(m.banner()->primaryTitle, "Join");
    m.triggerBannerAction(0);
    EXPECT_FALSE(m.hasBanner());
    EXPECT_TRUE(rig.opened.empty());
    EXPECT_EQ(rig.calendarOpened, 0);

    rig.calls->meetingAlerts().previewMeetingAlert(true);
    ASSERT_EQ(rig.panel.shown.size(), 1u);
    EXPECT_TRUE(rig.panel.shown[0].preview);
    rig.panel.shown[0].snooze();
    EXPECT_FALSE(rig.calls->meetingAlerts().snoozed("preview"));
    EXPECT_TRUE(rig.calls->meetingAlerts().deliveredCalendarAlerts().empty());
}

TEST_F(MeetingAlertsTest, Join_OpensOnlyHttpsAndMeetingClientAddresses)
{
    struct Case {
        const char* name;
        std::optional<QString> address;
        bool opened;
        QString action;
        bool calendar;
    };
    const Case cases[] = {
        {"https", QStringLiteral("https://meet.example.com/abc"), true, "Join", false},
        {"zoom_client", QStringLiteral("zoommtg://zoom.us/join?confno=1"), true, "Join", false},
        {"teams_client", QStringLiteral("msteams:/l/meetup-join/x"), true, "Join", false},
        {"plain_http", QStringLiteral("http://meet.example.com/abc"), false, "Open Calendar", true},
        {"local_file", QStringLiteral("file:///home/me/run.desktop"), false, "Open Calendar", true},
        {"script", QStringLiteral("javascript:alert(1)"), false, "Open Calendar", true},
        {"https_without_host", QStringLiteral("https:///path"), false, "Open Calendar", true},
        {"no_address", std::nullopt, false, "Open Calendar", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        AppModel& m = local.start();
        MeetingAlertEvent e;
        e.id = QStringLiteral("J");
        e.title = QStringLiteral("Call");
        e.start = local.clock.now().addSecs(60);
        e.end = e.start.addSecs(600);
        if (c.address)
            e.joinURL = QUrl(*c.address);
        local.calls->meetingAlerts().presentMeetingAlert(e, false, false);
        ASSERT_TRUE(m.hasBanner());
        EXPECT_EQ(m.banner()->primaryTitle, c.action);
        m.triggerBannerAction(0);
        EXPECT_EQ(local.opened.size(), c.opened ? 1u : 0u);
        EXPECT_EQ(local.calendarOpened, c.calendar ? 1 : 0);
        EXPECT_FALSE(m.hasBanner());

        local.calls->meetingAlerts().presentMeetingAlert(e, true, false); // the full-screen join follows the same rule
        local.panel.shown.back().join();
        EXPECT_EQ(local.opened.size(), c.opened ? 2u : 0u);
    }
}

TEST_F(MeetingAlertsTest, WhileLocked_NothingIsRefreshedMarkedOrShown)
{
    start();
    rig.lock.setLocked(true);
    rig.clock.advance(0.5);
    const int refreshes = rig.calendar.refreshes;
    rig.calendar.next = meeting(60);
    rig.clock.advance(40);
    EXPECT_EQ(rig.calendar.refreshes, refreshes);
    EXPECT_TRUE(rig.calls->meetingAlerts().deliveredCalendarAlerts().empty());
    rig.lock.setLocked(false);
    rig.clock.advance(1.0);
    EXPECT_EQ(rig.calls->meetingAlerts().deliveredCalendarAlerts().count("M1"), 1u);
}

TEST_F(MeetingAlertsTest, Elapsed_CountsMinutesWithoutHours)
{
    AppModel& m = start();
    EXPECT_EQ(rig.calls->meetingElapsed(), "0:00");
    const QDateTime started = rig.clock.now().addSecs(-3725);
    m.updateLiveActivityInputs([&](LiveActivityInputs& in) { in.meetingStarted = started; });
    EXPECT_EQ(rig.calls->meetingElapsed(), "62:05");
}

} // namespace
