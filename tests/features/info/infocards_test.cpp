// What the calendar and weather cards show for their sources, and what the
// cards' clicks and the home tab ask of them.
#include "features/info/fakecalendar.h"
#include "features/info/infocards.h"
#include "features/info/infomodule.h"
#include "features/info/qml/infocardsmodel.h"
#include "features/info/weather.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakelocation.h"
#include "platform/fake/memorydefaults.h"

#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::infocards;

namespace {

TEST(InfoCards, CalendarAndWeatherRules)
{
    const CalendarCard event = calendarCard(QStringLiteral("Stand-up"), false, true);
    EXPECT_TRUE(event.hasEvent);
    EXPECT_FALSE(event.hasTime) << "an event without a start shows only its title";
    EXPECT_EQ(calendarCard(std::nullopt, false, true).caption, QStringLiteral("Allow calendar"));
    EXPECT_EQ(calendarCard(std::nullopt, false, true).symbol, QStringLiteral("calendar.badge.exclamationmark"));
    EXPECT_EQ(calendarCard(std::nullopt, false, false).caption, QStringLiteral("All clear"));

    EXPECT_EQ(weatherAccessibleName(QStringLiteral("Weather"), QStringLiteral("Clear sky")),
              QStringLiteral("Weather: Clear sky"));
}

class InfoCardsTest : public testing::Test {
protected:
    InfoModule& make(bool withCalendar = true)
    {
        module = std::make_unique<InfoModule>(clock, island, InfoModule::Platform{
            .calendar = withCalendar ? &calendar : nullptr,
            .openCalendar = [this] { ++calendarOpened; },
            .defaults = &defaults,
            .http = &http,
            .location = &location,
        });
        return *module;
    }
    static MeetingAlertEvent meeting(const QString& title, QDateTime start = {})
    {
        MeetingAlertEvent e;
        e.id = title;
        e.title = title;
        e.start = start;
        return e;
    }

    FakeClock clock;
    FakeIslandContext island;
    FakeCalendar calendar;
    MemoryDefaults defaults;
    FakeHttpTransport http;
    FakeLocation location;
    int calendarOpened = 0;
    std::unique_ptr<InfoModule> module;
};

TEST_F(InfoCardsTest, CalendarCardShowsTheNextEventOrWhyThereIsNone)
{
    InfoCardsModel& cards = make().cards();
    QVariantMap card = cards.calendar();
    EXPECT_FALSE(card.value("hasEvent").toBool());
    EXPECT_EQ(card.value("caption").toString(), QStringLiteral("All clear")) << "a calendar without events";
    EXPECT_EQ(card.value("heading").toString(), QStringLiteral("NEXT"));

    const QDateTime start = QDateTime::currentDateTime().addSecs(3600);
    calendar.next = meeting(QStringLiteral("<b>Stand-up</b>"), start);
    card = cards.calendar();
    EXPECT_TRUE(card.value("hasEvent").toBool());
    EXPECT_EQ(card.value("title").toString(), QStringLiteral("<b>Stand-up</b>")) << "the title is data";
    EXPECT_EQ(card.value("time").toString(), QLocale::system().toString(start.time(), QLocale::ShortFormat));

    calendar.next = meeting(QStringLiteral("Review"));
    EXPECT_EQ(cards.calendar().value("time").toString(), QString()) << "no start, no time";

    InfoCardsModel& without = make(false).cards();
    EXPECT_EQ(without.calendar().value("caption").toString(), QStringLiteral("Allow calendar"));
    EXPECT_EQ(without.calendar().value("symbol").toString(), QStringLiteral("calendar.badge.exclamationmark"));
}

TEST_F(InfoCardsTest, WeatherPlaceholderFollowsTheSettings)
{
    InfoModule bare(clock, island, {});
    QSignalSpy changed(&bare.cards(), &InfoCardsModel::changed);
    const QVariantMap card = bare.cards().weather();
    EXPECT_EQ(card.value("summary").toString(), QStringLiteral("Weather"));
    EXPECT_EQ(card.value("accessibleName"), card.value("summary"));
    EXPECT_EQ(card.value("temperature").toString(), QStringLiteral("—")) << "no forecast: a dash";
    EXPECT_EQ(card.value("symbol").toString(), symbolName(HomeWidget::weather));

    // A new language is read again by both cards.
    island.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(InfoCardsTest, WeatherCardShowsTheReading)
{
    defaults.setString(QString::fromLatin1(HomeWeather::cityKey), QStringLiteral("berlin"));
    InfoModule& info = make();
    InfoCardsModel& cards = info.cards();
    QSignalSpy changed(&cards, &InfoCardsModel::changed);
    info.start();
    EXPECT_EQ(cards.weather().value("summary").toString(), QStringLiteral("Loading…"));
    http.reply(200, R"({"results":[{"name":"Berlin","latitude":52.52,"longitude":13.41}]})");
    http.reply(200, R"({"current":{"temperature_2m":21.5,"weather_code":0}})");
    const QVariantMap card = cards.weather();
    EXPECT_EQ(card.value("temperature").toString(), QStringLiteral("22°C"));
    EXPECT_EQ(card.value("summary").toString(), QStringLiteral("Berlin · Clear sky"));
    EXPECT_EQ(card.value("symbol").toString(), QStringLiteral("sun.max.fill"));
    EXPECT_EQ(card.value("accessibleName").toString(), QStringLiteral("Weather: Berlin · Clear sky"));
    EXPECT_GE(changed.count(), 2);
}

TEST_F(InfoCardsTest, ClicksAndTheHomeTabAskTheirSources)
{
    InfoModule& info = make();
    InfoCardsModel& cards = info.cards();

    cards.homeAppeared();
    EXPECT_EQ(location.authorizationRequests, 0) << "appearing asks for nothing";
    EXPECT_EQ(calendar.refreshes, 1);

    cards.weatherCardClicked();
    EXPECT_EQ(location.authorizationRequests, 1) << "a click may ask for the location";

    cards.calendarClicked();
    EXPECT_EQ(calendarOpened, 1);
    EXPECT_EQ(calendar.refreshes, 1);

    info.refreshCalendar();
    EXPECT_EQ(calendar.refreshes, 2);

    // Nothing to ask is no fault.
    InfoModule bare(clock, island, {});
    bare.cards().homeAppeared();
    bare.cards().weatherCardClicked();
    bare.cards().calendarClicked();
    bare.refreshCalendar();
    EXPECT_EQ(bare.calendar(), nullptr);
}

TEST_F(InfoCardsTest, CalendarCardFollowsTheCalendarsLaterAnswer)
{
    InfoModule& info = make();
    info.start();
    QSignalSpy changed(&info.cards(), &InfoCardsModel::changed);
    island.open();
    clock.advance(3 * InfoModule::cardPeriod);
    EXPECT_EQ(changed.count(), 0) << "the same card is not announced again";

    calendar.next = meeting(QStringLiteral("Stand-up"));
    clock.advance(InfoModule::cardPeriod);
    EXPECT_EQ(changed.count(), 1);
    clock.advance(3 * InfoModule::cardPeriod);
    EXPECT_EQ(changed.count(), 1);

    // Closed, the card is not shown and nothing looks; the next open shows the latest answer at once.
    island.closePanel();
    clock.advance(InfoModule::cardPeriod);
    calendar.next = meeting(QStringLiteral("Review"));
    clock.advance(10 * InfoModule::cardPeriod);
    EXPECT_EQ(changed.count(), 1);
    island.open();
    EXPECT_EQ(changed.count(), 2);

    InfoModule without(clock, island, {});
    const auto pending = clock.pendingCount();
    without.start();
    EXPECT_EQ(clock.pendingCount(), pending + 2) << "without a calendar only the statistics' warm-up and sampling run";
}

} // namespace
