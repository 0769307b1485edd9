// The desktop's calendar over a fake store: access, the calendar list and
// its order, which event is next and which is the next meeting, snapshot
// identities, exclusions, the system switch, restore and store changes.
#include "features/info/desktopcalendar.h"
#include "platform/fake/fakecalendarstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;

namespace {

class CalendarTest : public testing::Test {
protected:
    void SetUp() override
    {
        store.calendarList = {{QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("Office")},
                              {QStringLiteral("home"), QStringLiteral("Home"), std::nullopt},
                              {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("Office")},
                              {QStringLiteral("z"), QStringLiteral("A"), QStringLiteral("Zed")}};
    }
    DesktopCalendar& make()
    {
        calendar = std::make_unique<DesktopCalendar>(clock, defaults, store);
        return *calendar;
    }
    StoreEvent event(const char* id, double startMinutes, double endMinutes, const char* calendarID = "work")
    {
        StoreEvent e;
        e.identifier = QString::fromLatin1(id);
        e.calendarID = QString::fromLatin1(calendarID);
        e.title = QString::fromLatin1(id);
        e.start = clock.now().addMSecs(qint64(startMinutes * 60'000));
        e.end = clock.now().addMSecs(qint64(endMinutes * 60'000));
        return e;
    }
    QStringList storedExclusions() const
    {
        QStringList out;
        if (const auto v = defaults.value(QString::fromLatin1(DesktopCalendar::excludedKey)))
            if (const auto array = v->toArray())
                for (const auto& j : *array)
                    out << QString::fromStdString(j.get<std::string>());
        return out;
    }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeCalendarStore store;
    std::unique_ptr<DesktopCalendar> calendar;
};

TEST_F(CalendarTest, WithoutAccessEverythingIsEmpty)
{
    store.access = false;
    store.eventList = {event("a", 10, 20)};
    DesktopCalendar& c = make();
    c.refresh();
    EXPECT_TRUE(c.needsPermission());
    EXPECT_TRUE(c.availableCalendars().isEmpty());
    EXPECT_FALSE(c.nextEvent());
    EXPECT_FALSE(c.nextMeeting());
    store.grantOnRequest = true;
    c.requestAccess();
    EXPECT_FALSE(c.needsPermission()) << "the store's answer refreshes";
    EXPECT_EQ(c.nextEvent()->title, QStringLiteral("a"));
}

TEST_F(CalendarTest, CalendarsSortByAccountThenTitle)
{
    store.eventList = {event("a", 10, 20)};
    DesktopCalendar& c = make();
    c.setSystemSourceEnabled(false);
    QStringList ids;
    for (const auto& s : c.availableCalendars())
        ids << s.id;
    EXPECT_EQ(ids, (QStringList{QStringLiteral("b"), QStringLiteral("work"), QStringLiteral("home"), QStringLiteral("z")}));
    EXPECT_EQ(c.availableCalendars()[2].account, QStringLiteral("On This Computer"));
    EXPECT_FALSE(c.nextEvent()) << "system calendars off: the list stays, nothing upcoming";
}

TEST_F(CalendarTest, WhichEventIsNext)
{
    struct Case {
        const char* name;
        QList<StoreEvent> events;
        const char* next; // null: none
    };
    StoreEvent allDay = event("allday", -60, 24 * 60);
    allDay.allDay = true;
    const Case cases[] = {
        {"under way", {event("later", 30, 60), event("running", -60, 10)}, "running"},
        {"ended now", {event("ended", -60, 0)}, nullptr},
        {"all-day", {allDay}, nullptr},
        {"six days 23 hours", {event("soon", 6 * 1440 + 23 * 60, 6 * 1440 + 24 * 60)}, "soon"},
        {"eight days", {event("far", 8 * 1440, 8 * 1440 + 30)}, nullptr},
        {"same start", {event("first", 10, 20), event("second", 10, 30)}, "first"},
        {"excluded calendar", {event("hidden", 5, 10, "home"), event("shown", 20, 30)}, "shown"},
    };
    defaults.setValue(QString::fromLatin1(DesktopCalendar::excludedKey), DefaultsValue::array(nlohmann::json{"home"}));
    for (const Case& k : cases) {
        store.eventList = k.events;
        DesktopCalendar& c = make();
        c.refresh();
        const auto next = c.nextEvent();
        EXPECT_EQ(next ? std::optional(next->title) : std::nullopt,
                  k.next ? std::optional(QString::fromLatin1(k.next)) : std::nullopt)
            << k.name;
    }
}

TEST_F(CalendarTest, TheNextMeetingHasAttendeesOrALink)
{
    StoreEvent plain = event("plain", 10, 20);
    StoreEvent empty = event("empty", 15, 20);
    StoreEvent linked = event("linked", 20, 30);
    linked.url = QUrl(QStringLiteral("https://example.org/anything"));
    linked.location = QStringLiteral("Room 1");
    StoreEvent people = event("people", 40, 50);
    people.attendees = 2;
    store.eventList = {people, plain, empty, linked};
    DesktopCalendar& c = make();
    c.refresh();
    EXPECT_EQ(c.nextEvent()->title, QStringLiteral("plain"));
    ASSERT_TRUE(c.nextMeeting());
    const MeetingAlertEvent m = *c.nextMeeting();
    EXPECT_EQ(m.title, QStringLiteral("linked")) << "any web address in the URL field makes a meeting";
    EXPECT_EQ(m.location, QStringLiteral("Room 1"));
    EXPECT_EQ(m.joinURL, QUrl(QStringLiteral("https://example.org/anything")));
    EXPECT_EQ(m.id, DesktopCalendar::snapshotID(QStringLiteral("linked"), linked.start));

    StoreEvent untitled = event("x", 5, 6);
    untitled.title.reset();
    store.eventList = {untitled};
    c.refresh();
    EXPECT_EQ(c.nextEvent()->title, QStringLiteral("Event"));
}

TEST_F(CalendarTest, SnapshotIdentities)
{
    const QDateTime whole = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    EXPECT_EQ(DesktopCalendar::snapshotID(QStringLiteral("uid"), whole), QStringLiteral("uid:1700000000.0"));
    EXPECT_EQ(DesktopCalendar::snapshotID(QStringLiteral("uid"), whole.addMSecs(500)), QStringLiteral("uid:1700000000.5"));
    store.eventList = {event("repeat", 10, 20), event("repeat", 10 + 1440, 20 + 1440)};
    store.eventList[0].attendees = 1;
    DesktopCalendar& c = make();
    c.refresh();
    const QString first = c.nextEvent()->id;
    EXPECT_NE(first, DesktopCalendar::snapshotID(QStringLiteral("repeat"), store.eventList[1].start));
    c.refresh();
    EXPECT_EQ(c.nextEvent()->id, first) << "the same occurrence keeps its id";
}

TEST_F(CalendarTest, ChoicesAndRestore)
{
    DesktopCalendar& c = make();
    c.setCalendar(QStringLiteral("zz-gone"), false);
    c.setCalendar(QStringLiteral("a"), false);
    EXPECT_EQ(storedExclusions(), (QStringList{QStringLiteral("a"), QStringLiteral("zz-gone")}));
    EXPECT_EQ(c.preferences().excludedCalendarIDs, storedExclusions());
    c.setCalendar(QStringLiteral("a"), true);
    EXPECT_EQ(storedExclusions(), QStringList{QStringLiteral("zz-gone")});

    const int before = store.queries;
    c.setSystemSourceEnabled(true);
    EXPECT_EQ(store.queries, before) << "the same value neither stores nor refreshes";
    EXPECT_FALSE(defaults.contains(QString::fromLatin1(DesktopCalendar::systemSourceKey)));

    QStringList many;
    for (int i = 0; i < 500; ++i)
        many << QString(300, QLatin1Char('a' + i % 26));
    EXPECT_TRUE(c.restore({true, many})) << "500 identifiers of 300 characters";
    const QStringList kept = storedExclusions();
    QStringList tooMany = many;
    tooMany << many.first();
    const QStringList refused[] = {tooMany, {QString()}, {QString(301, QLatin1Char('x'))}};
    for (const QStringList& ids : refused) {
        EXPECT_FALSE(c.restore({false, ids}));
        EXPECT_EQ(storedExclusions(), kept);
        EXPECT_TRUE(c.systemSourceEnabled());
    }
    const int queries = store.queries;
    EXPECT_TRUE(c.restore({true, {}}));
    EXPECT_EQ(store.queries, queries + 1) << "the same switch refreshes once";
    EXPECT_TRUE(c.restore({false, {}}));
    EXPECT_EQ(defaults.boolValue(QString::fromLatin1(DesktopCalendar::systemSourceKey)), false);

    defaults.setValue(QString::fromLatin1(DesktopCalendar::excludedKey), DefaultsValue::array(nlohmann::json{"a", 1}));
    defaults.setString(QString::fromLatin1(DesktopCalendar::systemSourceKey), QStringLiteral("no"));
    DesktopCalendar& wrong = make();
    EXPECT_TRUE(wrong.preferences().excludedCalendarIDs.isEmpty()) << "stored values of the wrong type read as defaults";
    EXPECT_TRUE(wrong.systemSourceEnabled());
}

TEST_F(CalendarTest, AStoreChangeRefreshesByItself)
{
    DesktopCalendar& c = make();
    c.refresh();
    EXPECT_FALSE(c.nextEvent());
    store.eventList = {event("new", 10, 20)};
    store.changeFromElsewhere();
    ASSERT_TRUE(c.nextEvent());
    EXPECT_EQ(c.nextEvent()->title, QStringLiteral("new"));
}

} // namespace
