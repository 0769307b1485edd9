// The weather: condition table, rounding, answers and addresses; the
// service's location states, freshness, city edits, units and restore on
// fakes; and one city lookup over HTTP against a server on 127.0.0.1.
#include "features/info/weather.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakelocation.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::weather;
using A = LocationSource::Authorization;

namespace {

TEST(WeatherRules, ConditionTable)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "Clear sky"}, {3, "Cloudy"}, {45, "Fog"},   {46, "Weather"}, {67, "Rain"},  {68, "Weather"},
        {77, "Snow"},     {80, "Rain"},  {83, "Weather"}, {86, "Snow"},  {95, "Storm"}, {99, "Storm"},
        {100, "Weather"}, {-1, "Weather"}};
    for (const auto& [code, summary] : cases)
        EXPECT_EQ(condition(code).summary, QString::fromLatin1(summary)) << code;
    EXPECT_EQ(condition(2).symbol, QStringLiteral("cloud.fill"));
    EXPECT_EQ(condition(96).symbol, QStringLiteral("cloud.bolt.rain.fill"));
}

TEST(WeatherRules, WholeDegreesAwayFromZero)
{
    const std::pair<double, std::optional<int>> cases[] = {
        {21.5, 22}, {-7.5, -8}, {-0.4, 0}, {2.5, 3}, {std::nan(""), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt}, {3e9, std::nullopt}, {-3e9, std::nullopt}};
    for (const auto& [t, expected] : cases)
        EXPECT_EQ(wholeDegrees(t), expected) << t;
}

TEST(WeatherRules, UnitNames)
{
    EXPECT_EQ(unitFromName(QStringLiteral("fahrenheit")), TemperatureUnit::fahrenheit);
    for (const char* other : {"Fahrenheit", "kelvin", ""})
        EXPECT_EQ(unitFromName(QString::fromLatin1(other)), TemperatureUnit::celsius) << other;
}

TEST(WeatherRules, ServiceBasesAreHttpsOrThisMachine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"api.open-meteo.com", "https://api.open-meteo.com"},
        {"https://api.example.org/", "https://api.example.org"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"http://localhost:1", "http://localhost:1"},
        {"http://api.example.org", nullptr},
        {"http://127.example.org", nullptr},
        {"https://user@api.example.org", nullptr},
        {"https://api.example.org/v9", nullptr},
        {"ftp://api.example.org", nullptr},
        {"  ", nullptr},
    };
    for (const auto& [setting, expected] : cases) {
        const auto base = serviceBase(QString::fromLatin1(setting));
        if (expected)
            EXPECT_EQ(base.value_or(QUrl()).toString(), QString::fromLatin1(expected)) << setting;
        else
            EXPECT_FALSE(base) << setting;
    }
}

TEST(WeatherRules, RequestAddresses)
{
    const QUrl base(QStringLiteral("https://geo.example"));
    const QUrl search = geocodingURL(base, QStringLiteral("São Paulo & co+1"));
    EXPECT_EQ(search.path(), QStringLiteral("/v1/search"));
    EXPECT_EQ(search.query(QUrl::FullyEncoded),
              QStringLiteral("name=S%C3%A3o%20Paulo%20%26%20co%2B1&count=1&language=en&format=json"));
    EXPECT_EQ(QUrlQuery(search).queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded),
              QStringLiteral("São Paulo & co+1"));

    const QUrl forecast = forecastURL(base, 52.52, -13.4, TemperatureUnit::fahrenheit);
    EXPECT_EQ(forecast.path(), QStringLiteral("/v1/forecast"));
    EXPECT_EQ(forecast.query(QUrl::FullyEncoded),
              QStringLiteral("latitude=52.52&longitude=-13.4&current=temperature_2m,weather_code"
                             "&temperature_unit=fahrenheit&timezone=auto"));
}

TEST(WeatherRules, GeocodingAnswers)
{
    struct Case {
        const char* name;
        const char* body;
        std::optional<std::optional<Place>> expected;
    };
    const std::optional<Place> none;
    const Case cases[] = {
        {"first of several", R"({"results":[{"name":"Berlin","latitude":52.52,"longitude":13.41},
                                 {"name":"Berlin NH","latitude":44.4,"longitude":-71.1}]})",
         std::optional(Place{QStringLiteral("Berlin"), 52.52, 13.41})},
        {"empty results", R"({"results":[]})", none},
        {"null results", R"({"results":null})", none},
        {"no results", R"({"generationtime_ms":0.5})", none},
        {"results not an array", R"({"results":"Berlin"})", std::nullopt},
        {"first lacks latitude", R"({"results":[{"name":"X","longitude":1}]})", std::nullopt},
        {"a later one is broken", R"({"results":[{"name":"X","latitude":1,"longitude":1},{"name":2}]})", std::nullopt},
        {"not json", "<html>", std::nullopt},
        {"an array", "[]", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeGeocoding(QByteArray(c.body)), c.expected) << c.name;
}

TEST(WeatherRules, ForecastAnswers)
{
    struct Case {
        const char* name;
        const char* body;
        std::optional<Reading> expected;
    };
    const Case cases[] = {
        {"usual", R"({"current":{"temperature_2m":21.5,"weather_code":3}})", Reading{22, 3}},
        {"code written with a fraction of zero", R"({"current":{"temperature_2m":-0.4,"weather_code":61.0}})",
         Reading{0, 61}},
        {"code with a fraction", R"({"current":{"temperature_2m":1,"weather_code":61.5}})", std::nullopt},
        {"temperature as text", R"({"current":{"temperature_2m":"21","weather_code":3}})", std::nullopt},
        {"out of range", R"({"current":{"temperature_2m":1e300,"weather_code":3}})", std::nullopt},
        {"no code", R"({"current":{"temperature_2m":1}})", std::nullopt},
        {"no current", R"({"temperature_2m":1,"weather_code":3})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeForecast(QByteArray(c.body)), c.expected) << c.name;
}

class WeatherTest : public testing::Test {
protected:
    HomeWeather& make()
    {
        service = std::make_unique<HomeWeather>(clock, defaults, &http, &location);
        return *service;
    }
    static QByteArray forecast(double t, int code = 0)
    {
        return QStringLiteral(R"({"current":{"temperature_2m":%1,"weather_code":%2}})").arg(t).arg(code).toUtf8();
    }
    static QByteArray berlin() { return R"({"results":[{"name":"Berlin","latitude":52.52,"longitude":13.41}]})"; }
    std::size_t openCalls() const
    {
        std::size_t n = 0;
        for (const auto& c : http.calls)
            n += c->done && !c->cancelled;
        return n;
    }
    QString lastPath() const { return http.calls.back()->request.url.path(); }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeHttpTransport http;
    FakeLocation location;
    std::unique_ptr<HomeWeather> service;
};

TEST_F(WeatherTest, FirstUseWithNothingStored)
{
    HomeWeather& w = make();
    EXPECT_EQ(w.cityOverride(), QString());
    EXPECT_EQ(w.temperatureUnit(), TemperatureUnit::celsius);
    EXPECT_EQ(w.summary(), QStringLiteral("Location required"));
    EXPECT_EQ(w.symbol(), QStringLiteral("cloud.fill"));
    EXPECT_EQ(w.temperatureText(), QStringLiteral("—°C"));
    EXPECT_FALSE(w.hasWeatherSource());
    w.start();
    EXPECT_EQ(location.authorizationRequests, 0) << "never prompts by itself";
}

TEST_F(WeatherTest, LocationStatesDecideTheRefresh)
{
    struct Case {
        A status;
        bool ask;
        const char* summary;
        int authorizationRequests, locationRequests;
    };
    const Case cases[] = {
        {A::restricted, true, "Location unavailable", 0, 0}, {A::denied, true, "Location unavailable", 0, 0},
        {A::notDetermined, false, "Location required", 0, 0}, {A::notDetermined, true, "Location required", 1, 0},
        {A::authorized, false, "Loading…", 0, 1},
    };
    for (const auto& c : cases) {
        FakeLocation source;
        source.status = c.status;
        HomeWeather w(clock, defaults, &http, &source);
        w.refresh(c.ask);
        EXPECT_EQ(w.summary(), QString::fromUtf8(c.summary)) << int(c.status) << c.ask;
        EXPECT_EQ(source.authorizationRequests, c.authorizationRequests) << int(c.status) << c.ask;
        EXPECT_EQ(source.locationRequests, c.locationRequests) << int(c.status) << c.ask;
    }
}

TEST_F(WeatherTest, APositionIsReadAndKeptFreshFor900Seconds)
{
    location.status = A::authorized;
    HomeWeather& w = make();
    w.refresh(false);
    location.deliver({{1, 1}, {52.52, 13.41}});
    ASSERT_EQ(openCalls(), 1u);
    EXPECT_EQ(QUrlQuery(http.calls.back()->request.url).queryItemValue(QStringLiteral("latitude")),
              QStringLiteral("52.52")) << "the last of the list";
    http.reply(200, forecast(-7.5, 71));
    EXPECT_EQ(w.temperature(), -8);
    EXPECT_EQ(w.summary(), QStringLiteral("Snow"));
    EXPECT_EQ(w.resolvedCity(), std::nullopt);
    EXPECT_TRUE(w.hasWeatherSource());

    clock.advance(899);
    w.refresh(false);
    EXPECT_EQ(location.locationRequests, 1) << "fresh at 899 s";
    clock.advance(1);
    w.refresh(false);
    EXPECT_EQ(location.locationRequests, 2) << "stale at 900 s";
    w.refresh(true);
    EXPECT_EQ(location.locationRequests, 3) << "forced";
    location.deliver({});
    EXPECT_EQ(openCalls(), 0u) << "an empty list does nothing";

    location.fail();
    EXPECT_EQ(w.summary(), QStringLiteral("Weather unavailable"));
    EXPECT_EQ(w.temperature(), -8) << "a failed fix keeps the reading";
}

TEST_F(WeatherTest, CityLookupAndItsOutcomes)
{
    defaults.setString(QString::fromLatin1(HomeWeather::cityKey), QStringLiteral("berlin"));
    HomeWeather& w = make();
    w.refresh(false);
    EXPECT_EQ(w.summary(), QStringLiteral("Loading…"));
    EXPECT_EQ(lastPath(), QStringLiteral("/v1/search"));
    EXPECT_EQ(http.calls.back()->request.url.host(), QStringLiteral("geocoding-api.open-meteo.com"));
    http.reply(200, berlin());
    EXPECT_EQ(lastPath(), QStringLiteral("/v1/forecast"));
    EXPECT_EQ(http.calls.back()->request.url.host(), QStringLiteral("api.open-meteo.com"));
    http.reply(200, forecast(21.5, 3));
    EXPECT_EQ(w.temperatureText(), QStringLiteral("22°C"));
    EXPECT_EQ(w.resolvedCity(), QStringLiteral("Berlin")) << "the service's spelling";
    EXPECT_EQ(w.summary(), QStringLiteral("Cloudy"));

    // A forecast failure keeps the last reading on display.
    w.refresh(true);
    http.reply(200, berlin());
    http.reply(500, "");
    EXPECT_EQ(w.summary(), QStringLiteral("Weather unavailable"));
    EXPECT_EQ(w.temperature(), 22);
    EXPECT_EQ(w.resolvedCity(), QStringLiteral("Berlin"));

    // A geocoding failure clears it; no match says so.
    for (const auto& [status, body, summary] :
         {std::tuple{204, QByteArray(), "Weather unavailable"}, std::tuple{404, berlin(), "Weather unavailable"},
          std::tuple{200, QByteArray(R"({"results":[]})"), "City not found"}}) {
        w.refresh(true);
        http.reply(status, body);
        EXPECT_EQ(w.summary(), QString::fromLatin1(summary)) << status;
        EXPECT_EQ(w.temperature(), std::nullopt) << status;
        EXPECT_EQ(w.symbol(), QStringLiteral("cloud.fill")) << "the symbol stays";
    }
    w.refresh(true);
    http.fail(HttpFailure{});
    EXPECT_EQ(w.summary(), QStringLiteral("Weather unavailable"));
}

TEST_F(WeatherTest, CityEditsCollapseAndBlankMeansLocation)
{
    location.status = A::denied;
    HomeWeather& w = make();
    for (const char* city : {"P", "Pa", "Paris"}) {
        w.setCityOverride(QString::fromLatin1(city));
        clock.advance(0.1);
    }
    EXPECT_TRUE(http.calls.empty());
    clock.advance(0.35);
    ASSERT_EQ(http.calls.size(), 1u) << "one lookup, 450 ms after the last edit";
    EXPECT_EQ(QUrlQuery(http.calls[0]->request.url).queryItemValue(QStringLiteral("name")), QStringLiteral("Paris"));
    EXPECT_EQ(defaults.stringValue(QString::fromLatin1(HomeWeather::cityKey)), QStringLiteral("Paris"));
    http.reply(200, berlin());
    http.reply(200, forecast(10));

    w.setCityOverride(QStringLiteral("Paris"));
    clock.advance(1);
    EXPECT_EQ(http.calls.size(), 2u) << "the same text changes nothing";

    w.setCityOverride(QStringLiteral(" \n "));
    EXPECT_EQ(defaults.stringValue(QString::fromLatin1(HomeWeather::cityKey)), QStringLiteral(" \n ")) << "untrimmed";
    EXPECT_FALSE(w.hasWeatherSource()) << "blank is no city, and access is denied";
    clock.advance(0.45);
    EXPECT_EQ(w.summary(), QStringLiteral("Location unavailable"));
    EXPECT_EQ(w.resolvedCity(), std::nullopt);
    EXPECT_EQ(w.temperature(), 10) << "the old city's figure stays";
}

TEST_F(WeatherTest, AUnitChangeRefreshesAtOnceAndCancelsTheOldForecast)
{
    defaults.setString(QString::fromLatin1(HomeWeather::cityKey), QStringLiteral("Oslo"));
    HomeWeather& w = make();
    w.refresh(false);
    http.reply(200, berlin());
    ASSERT_EQ(openCalls(), 1u);
    w.setTemperatureUnit(TemperatureUnit::fahrenheit);
    EXPECT_EQ(defaults.stringValue(QString::fromLatin1(HomeWeather::unitKey)), QStringLiteral("fahrenheit"));
    EXPECT_TRUE(http.calls[1]->cancelled) << "no reading in the old unit";
    ASSERT_EQ(openCalls(), 1u) << "a new lookup at once";
    http.reply(200, berlin());
    EXPECT_EQ(QUrlQuery(http.calls.back()->request.url).queryItemValue(QStringLiteral("temperature_unit")),
              QStringLiteral("fahrenheit"));
    http.reply(200, forecast(70));
    EXPECT_EQ(w.temperatureText(), QStringLiteral("70°F"));
    w.setTemperatureUnit(TemperatureUnit::celsius);
    EXPECT_EQ(openCalls(), 1u) << "within 900 s, still at once";
}

TEST_F(WeatherTest, RestoreCutsTheCityAndRunsOneLookup)
{
    HomeWeather& w = make();
    w.restore({QString(200, QLatin1Char('x')), TemperatureUnit::fahrenheit});
    EXPECT_EQ(w.cityOverride().size(), 120);
    ASSERT_EQ(openCalls(), 1u) << "the unit's refresh, at once, with the new city";
    clock.advance(1);
    EXPECT_EQ(http.calls.size(), 1u) << "the city's delayed refresh was dropped";

    const auto before = http.calls.size();
    w.restore({w.cityOverride(), TemperatureUnit::fahrenheit});
    clock.advance(1);
    EXPECT_EQ(http.calls.size(), before) << "nothing changed, nothing runs";

    w.restore({QStringLiteral("Rome"), TemperatureUnit::fahrenheit});
    EXPECT_EQ(http.calls.size(), before);
    clock.advance(0.45);
    EXPECT_EQ(http.calls.size(), before + 1) << "only the city: 450 ms later";
}

TEST_F(WeatherTest, PermissionRequestByState)
{
    HomeWeather& w = make();
    w.requestLocationPermission();
    EXPECT_EQ(location.authorizationRequests, 1);
    location.changeAuthorization(A::denied);
    EXPECT_EQ(w.summary(), QStringLiteral("Location unavailable")) << "the answer refreshes";
    w.requestLocationPermission();
    EXPECT_EQ(location.settingsOpened, 1);
    location.changeAuthorization(A::authorized);
    EXPECT_EQ(location.locationRequests, 1);
    w.requestLocationPermission();
    EXPECT_EQ(location.locationRequests, 2);
    location.deliver({{1, 2}});
    w.setCityOverride(QStringLiteral("Lima"));
    const auto calls = http.calls.size();
    location.deliver({{1, 2}});
    EXPECT_EQ(http.calls.size(), calls) << "a position while a city is set is ignored";
}

TEST(WeatherOverHttp, CityLookupAgainstALocalServer)
{
    test::FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/v1/search"), {200, {}, R"({"results":[{"name":"Zürich","latitude":47.37,"longitude":8.55}]})"});
    server.setResponse(QStringLiteral("/v1/forecast"), {200, {}, R"({"current":{"temperature_2m":3.4,"weather_code":95}})"});
    FakeClock clock;
    MemoryDefaults defaults;
    const QString base = server.url(QStringLiteral("/")).toString().chopped(1);
    defaults.setString(QString::fromLatin1(HomeWeather::geocodingHostKey), base);
    defaults.setString(QString::fromLatin1(HomeWeather::forecastHostKey), base);
    defaults.setString(QString::fromLatin1(HomeWeather::cityKey), QStringLiteral("zurich"));
    QtHttpTransport http;
    HomeWeather w(clock, defaults, &http, nullptr);
    QSignalSpy changed(&w, &HomeWeather::changed);
    w.start();
    for (int i = 0; i < 100 && !w.temperature(); ++i)
        changed.wait(100);
    EXPECT_EQ(w.temperatureText(), QStringLiteral("3°C"));
    EXPECT_EQ(w.summary(), QStringLiteral("Storm"));
    EXPECT_EQ(w.resolvedCity(), QStringLiteral("Zürich"));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_TRUE(server.requests()[0].headers.value("authorization").isEmpty()) << "no key of ours";
}

} // namespace
