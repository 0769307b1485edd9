// The Weather, Calendar and Files & notes pages over the information
// area's services and the file manager, on fakes.
#include "features/info/calendar.h"
#include "features/info/weather.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakefilemanager.h"
#include "platform/fake/memorydefaults.h"
#include "settings/pages/media/calendarpage.h"
#include "settings/pages/media/weatherpage.h"
#include "settings/pages/tarvio/filespage.h"
#include "tests/support/tempfolder.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class WeatherPageTest : public ::testing::Test {
protected:
    void SetUp() override { defaults.setString(HomeWeather::cityKey, "  Oslo "); }
    MemoryDefaults defaults;
    FakeClock clock;
    std::unique_ptr<HomeWeather> weather;
    bool granted = false;
    HomeWeather& service()
    {
        if (!weather)
            weather = std::make_unique<HomeWeather>(clock, defaults, nullptr, nullptr);
        return *weather;
    }
    WeatherPage page() { return WeatherPage({&service(), [this] { return granted; }, [] { return QString("de"); }}); }
};

TEST_F(WeatherPageTest, SaveTrimsTheDraftAndOnlySaveReachesTheService)
{
    WeatherPage p({&service(), {}, {}});
    EXPECT_EQ(p.cityDraft(), "  Oslo ") << "the stored text as it was";
    QSignalSpy changes(&service(), &HomeWeather::changed);
    p.setCityDraft("  Bergen\n");
    EXPECT_EQ(service().cityOverride(), "  Oslo ") << "typing writes nothing";
    p.save();
    EXPECT_EQ(service().cityOverride(), "Bergen");
    EXPECT_EQ(defaults.stringValue(HomeWeather::cityKey).value_or(""), "Bergen");
    EXPECT_EQ(p.cityDraft(), "  Bergen\n") << "the field keeps what was typed";
    EXPECT_EQ(changes.size(), 1);
    p.save();
    EXPECT_EQ(changes.size(), 1) << "the same city again is no change";
    p.setCityDraft(" \t ");
    p.save();
    EXPECT_EQ(service().cityOverride(), "") << "only spaces clear the city";
    // Shown again, the draft forgets an unsaved edit.
    p.setCityDraft("Tromsø");
    p.shown();
    EXPECT_EQ(p.cityDraft(), "");
}

TEST_F(WeatherPageTest, UnitMapsEverythingButFahrenheitToCelsius)
{
    WeatherPage p({&service(), {}, {}});
    const struct {
        const char* picked;
        const char* shown;
    } cases[] = {{"fahrenheit", "fahrenheit"}, {"celsius", "celsius"}, {"Fahrenheit", "celsius"},
                 {"fahrenheit", "fahrenheit"}, {"", "celsius"}, {"kelvin", "celsius"}};
    for (const auto& c : cases) {
        p.setUnit(c.picked);
        EXPECT_EQ(p.unit(), c.shown) << c.picked;
        EXPECT_EQ(defaults.stringValue(HomeWeather::unitKey).value_or(""), c.shown) << c.picked;
    }
    QSignalSpy changes(&service(), &HomeWeather::changed);
    p.setUnit("celsius");
    EXPECT_EQ(changes.size(), 0) << "the unit already chosen is no change";
}

TEST_F(WeatherPageTest, RestoreAndTheRowsTexts)
{
    WeatherPage p = page();
    EXPECT_EQ(p.symbol(), "cloud.fill");
    EXPECT_EQ(p.currentDetail(), "Location required") << "the service's first summary";
    p.setUnit("fahrenheit");
    EXPECT_EQ(p.temperatureText(), "—°F");
    EXPECT_EQ(p.locationDetail(), "Needed for local weather on Home.");
    granted = true;
    EXPECT_EQ(p.locationDetail(), "Allowed for local weather.");

    p.restore();
    EXPECT_EQ(p.unit(), "celsius");
    EXPECT_EQ(service().cityOverride(), "");
    EXPECT_EQ(p.cityDraft(), "");
    QSignalSpy changes(&service(), &HomeWeather::changed);
    p.restore();
    EXPECT_EQ(changes.size(), 0) << "restoring the defaults again writes nothing";

    WeatherPage none({nullptr, {}, {}});
    none.save();
    none.restore();
    EXPECT_EQ(none.temperatureText(), "—°C");
}

// A desktop calendar with calendars to switch and a next event.
class ListedCalendar final : public HomeCalendar {
public:
    void refresh() override { ++refreshes; }
    std::optional<MeetingAlertEvent> nextMeeting() const override { return {}; }
    std::optional<HomeEventSnapshot> nextEvent() const override
    {
        if (!source || excluded.contains(QStringLiteral("work")))
            return std::nullopt;
        return next;
    }
    bool needsPermission() const override { return !granted; }
    QList<HomeCalendarSource> availableCalendars() const override { return granted ? list : QList<HomeCalendarSource>(); }
    void requestAccess() override { granted = true; }
    void setCalendar(const QString& id, bool enabled) override
    {
        excluded.removeAll(id);
        if (!enabled)
            excluded << id;
    }
    bool systemSourceEnabled() const override { return source; }
    void setSystemSourceEnabled(bool on) override { source = on; }
    HomeCalendarPreferences preferences() const override { return {source, excluded}; }

    bool granted = false, source = true;
    int refreshes = 0;
    QStringList excluded;
    QList<HomeCalendarSource> list;
    std::optional<HomeEventSnapshot> next;
};

TEST(CalendarPage, AccessListSwitchesAndNextEvent)
{
    ListedCalendar calendar;
    calendar.list = {{"home", "Family", "On My Computer"}, {"work", "Meetings", "work@example.org"},
                     {"team", "Team", "work@example.org"}};
    HomeEventSnapshot event;
    event.title = "Stand-up <b>";
    event.startDate = QDateTime(QDate(2026, 12, 17), QTime(9, 30));
    calendar.next = event;
    int opened = 0, previews = 0;
    CalendarPage page({&calendar, [&] { ++opened; }, [&] { ++previews; }, [] { return QLocale(QLocale::English, QLocale::UnitedKingdom); }});

    // Without access: no list, "Allow" is offered.
    EXPECT_TRUE(page.needsPermission());
    EXPECT_TRUE(page.calendars().isEmpty());
    QSignalSpy changed(&page, &CalendarPage::changed);
    page.shown();
    EXPECT_EQ(calendar.refreshes, 1);
    page.requestAccess();
    EXPECT_EQ(changed.size(), 0) << "the answer arrives later";
    page.poll();
    EXPECT_EQ(changed.size(), 1);
    page.poll();
    EXPECT_EQ(changed.size(), 1) << "an unchanged answer is no change";
    EXPECT_FALSE(page.needsPermission());

    QStringList titles;
    for (const QVariant& c : page.calendars()) {
        EXPECT_TRUE(c.toMap().value("enabled").toBool());
        titles << c.toMap().value("title").toString() + "/" + c.toMap().value("account").toString();
    }
    EXPECT_EQ(titles, (QStringList{"Family/On My Computer", "Meetings/work@example.org", "Team/work@example.org"}))
        << "in the calendar's order";
    EXPECT_TRUE(page.hasNext());
    EXPECT_EQ(page.nextTitle(), "Stand-up <b>");
    EXPECT_EQ(page.nextDate(), "17/12/2026 09:30");

    // Switching a calendar off keeps it listed, off; the next event goes.
    page.setCalendar("work", false);
    EXPECT_EQ(calendar.excluded, QStringList{"work"});
    EXPECT_FALSE(page.calendars()[1].toMap().value("enabled").toBool());
    EXPECT_FALSE(page.hasNext());
    EXPECT_EQ(page.nextDate(), "");
    page.setCalendar("work", true);
    EXPECT_TRUE(page.hasNext());

    // The source switch: the list stays, the next event goes.
    page.setSystemSourceEnabled(false);
    EXPECT_FALSE(calendar.source);
    EXPECT_EQ(page.calendars().size(), 3);
    EXPECT_FALSE(page.hasNext());

    page.openCalendar();
    page.previewAlert();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(previews, 1);

    CalendarPage none({});
    EXPECT_TRUE(none.needsPermission());
    EXPECT_FALSE(none.hasNext());
    none.shown();
    none.openCalendar();
}

TEST(FilesPage, ShowOpensTheDataFolderItself)
{
    test::TempFolder temp;
    const QString folder = temp.path() + "/data $(x)/Tarvio";
    FakeFileManager files;
    FilesPage page(&files, folder);
    page.showDataFolder();
    EXPECT_TRUE(files.folders.empty()) << "a missing folder opens nothing";
    ASSERT_TRUE(QDir().mkpath(folder));
    page.showDataFolder();
    ASSERT_EQ(files.folders.size(), 1u);
    EXPECT_EQ(files.folders[0], QStringList{folder});
    EXPECT_TRUE(files.revealed.empty()) << "the folder's contents, not the folder selected in its parent";
    FilesPage(nullptr, folder).showDataFolder();
}

} // namespace
