#include "features/info/weather.h"

#include "platform/defaults.h"
#include "platform/httptransport.h"
#include "platform/location.h"

namespace tarvio {

namespace {

// Only a 200 with a body counts; anything else is a failure.
const QByteArray* acceptedBody(const HttpResult& result)
{
    const auto* reply = std::get_if<HttpReply>(&result);
    return reply && reply->status == 200 ? &reply->body : nullptr;
}

} // namespace

HomeWeather::HomeWeather(Clock& clock, Defaults& defaults, HttpTransport* http, LocationSource* location,
                         QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_http(http)
    , m_location(location)
    , m_cityOverride(defaults.stringValue(QString::fromLatin1(cityKey)).value_or(QString()))
    , m_unit(weather::unitFromName(defaults.stringValue(QString::fromLatin1(unitKey)).value_or(QString())))
{
    if (m_location) {
        m_location->onAuthorizationChange = [this] { refresh(false); };
        m_location->onLocations = [this](const std::vector<Coordinate>& places) { locationsArrived(places); };
        m_location->onFailure = [this] {
            if (trimmedOverride().isEmpty())
                publishSummary(QStringLiteral("Weather unavailable"));
        };
    }
}

HomeWeather::~HomeWeather()
{
    if (m_location) {
        m_location->onAuthorizationChange = nullptr;
        m_location->onLocations = nullptr;
        m_location->onFailure = nullptr;
    }
}

void HomeWeather::start() { refresh(false); }

bool HomeWeather::fresh() const
{
    return m_lastFetch && m_lastFetch->msecsTo(m_clock.now()) < qint64(freshSeconds * 1000);
}

void HomeWeather::publishSummary(const QString& summary)
{
    m_summary = summary;
    Q_EMIT changed();
}

void HomeWeather::cancelFetch()
{
    m_fetchCall.reset();
    ++m_fetchGeneration;
}

void HomeWeather::refresh(bool requestPermission)
{
    const QString city = trimmedOverride();
    if (!city.isEmpty()) {
        if (!requestPermission && fresh())
            return;
        publishSummary(QStringLiteral("Loading…"));
        cancelFetch();
        fetchCity(city);
        return;
    }
    m_resolvedCity.reset();
    using A = LocationSource::Authorization;
    switch (m_location ? m_location->authorization() : A::restricted) {
    case A::restricted:
    case A::denied:
        publishSummary(QStringLiteral("Location unavailable"));
        return;
    case A::notDetermined:
        publishSummary(QStringLiteral("Location required"));
        if (requestPermission)
            m_location->requestAuthorization();
        return;
    case A::authorized:
        if (!requestPermission && fresh()) {
            Q_EMIT changed();
            return;
        }
        publishSummary(QStringLiteral("Loading…"));
        m_location->requestLocation();
        return;
    }
}

void HomeWeather::locationsArrived(const std::vector<Coordinate>& places)
{
    if (places.empty() || !trimmedOverride().isEmpty())
        return;
    cancelFetch();
    fetch(places.back().latitude, places.back().longitude, std::nullopt, m_fetchGeneration);
}

std::optional<QUrl> HomeWeather::base(const char* key, const char* fallback) const
{
    return weather::serviceBase(
        m_defaults.stringValue(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback)));
}

void HomeWeather::fetchCity(const QString& city)
{
    const auto service = base(geocodingHostKey, defaultGeocodingHost);
    if (!m_http || !service)
        return;
    const std::uint64_t generation = m_fetchGeneration;
    HttpRequest request;
    request.url = weather::geocodingURL(*service, city);
    request.timeoutMs = 60'000;
    request.maxBodyBytes = 1024 * 1024;
    m_fetchCall = m_http->send(request, [this, generation](HttpResult result) {
        if (generation != m_fetchGeneration)
            return;
        const QByteArray* body = acceptedBody(result);
        const auto answer = body ? weather::decodeGeocoding(*body) : std::nullopt;
        if (!answer || !*answer) {
            m_temperature.reset();
            m_resolvedCity.reset();
            publishSummary(answer ? QStringLiteral("City not found") : QStringLiteral("Weather unavailable"));
            return;
        }
        const weather::Place& place = **answer;
        fetch(place.latitude, place.longitude, place.name, generation);
    });
}

void HomeWeather::fetch(double latitude, double longitude, std::optional<QString> city, std::uint64_t generation)
{
    const auto service = base(forecastHostKey, defaultForecastHost);
    if (!m_http || !service || !std::isfinite(latitude) || !std::isfinite(longitude))
        return;
    HttpRequest request;
    request.url = weather::forecastURL(*service, latitude, longitude, m_unit);
    request.timeoutMs = 60'000;
    request.maxBodyBytes = 1024 * 1024;
    m_fetchCall = m_http->send(request, [this, generation, city = std::move(city)](HttpResult result) {
        if (generation != m_fetchGeneration)
            return;
        const QByteArray* body = acceptedBody(result);
        const auto reading = body ? weather::decodeForecast(*body) : std::nullopt;
        if (!reading) {
            publishSummary(QStringLiteral("Weather unavailable"));
            return;
        }
        const weather::Condition condition = weather::condition(reading->code);
        m_temperature = reading->temperature;
        m_resolvedCity = city;
        m_summary = condition.summary;
        m_symbol = condition.symbol;
        m_lastFetch = m_clock.now();
        Q_EMIT changed();
    });
}

void HomeWeather::setCityOverride(const QString& city)
{
    if (city == m_cityOverride)
        return;
    m_cityOverride = city;
    m_defaults.setString(QString::fromLatin1(cityKey), city);
    m_lastFetch.reset();
    cancelFetch();
    m_refreshTask.start(m_clock, cityEditDelay, [this] { refresh(false); });
    Q_EMIT changed();
}

void HomeWeather::setTemperatureUnit(weather::TemperatureUnit unit)
{
    if (unit == m_unit)
        return;
    m_unit = unit;
    m_defaults.setString(QString::fromLatin1(unitKey), weather::unitName(unit));
    m_lastFetch.reset();
    cancelFetch();
    refresh(false);
    Q_EMIT changed();
}

void HomeWeather::restore(const HomeWeatherPreferences& preferences)
{
    const auto unit = m_unit;
    const QString city = m_cityOverride;
    setCityOverride(preferences.cityOverride.left(maximumCityLength));
    setTemperatureUnit(preferences.temperatureUnit);
    if (m_cityOverride != city && m_unit != unit)
        m_refreshTask.cancel();
}

void HomeWeather::requestLocationPermission()
{
    if (!trimmedOverride().isEmpty()) {
        refresh(true);
        return;
    }
    using A = LocationSource::Authorization;
    switch (m_location ? m_location->authorization() : A::restricted) {
    case A::restricted:
    case A::denied:
        if (m_location)
            m_location->openSettings();
        return;
    case A::authorized:
        refresh(true);
        return;
    case A::notDetermined:
        m_location->requestAuthorization();
        return;
    }
}

QString HomeWeather::temperatureText() const
{
    const QString sign = m_unit == weather::TemperatureUnit::fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
    return (m_temperature ? QString::number(*m_temperature) : QStringLiteral("—")) + sign;
}

bool HomeWeather::hasWeatherSource() const
{
    return !trimmedOverride().isEmpty() ||
           (m_location && m_location->authorization() == LocationSource::Authorization::authorized);
}

} // namespace tarvio
