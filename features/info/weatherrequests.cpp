#include "features/info/weatherrequests.h"

#include "platform/base/jsontext.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace tarvio::weather {

namespace {

using json = nlohmann::json;

std::optional<json> parseObject(const QByteArray& body)
{
    auto doc = jsontext::parse(std::string_view(body.constData(), std::size_t(body.size())));
    if (!doc || !doc->is_object())
        return std::nullopt;
    return doc;
}

std::optional<double> number(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    return it->get<double>();
}

// A whole number, also when written with a fraction of zero.
std::optional<long long> wholeNumber(const json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    if (it->is_number_integer()) {
        if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return it->get<long long>();
    }
    if (it->is_number_float()) {
        const double v = it->get<double>();
        if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e18)
            return static_cast<long long>(v);
    }
    return std::nullopt;
}

QString shortest(double v)
{
    // QString::number with the shortest precision writes 52.52 as "52.52".
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString unitName(TemperatureUnit unit)
{
    return unit == TemperatureUnit::fahrenheit ? QStringLiteral("fahrenheit") : QStringLiteral("celsius");
}

TemperatureUnit unitFromName(const QString& name)
{
    return name == QLatin1String("fahrenheit") ? TemperatureUnit::fahrenheit : TemperatureUnit::celsius;
}

Condition condition(long long c)
{
    const auto in = [c](long long lo, long long hi) { return c >= lo && c <= hi; };
    if (in(0, 1))
        return {QStringLiteral("Clear sky"), QStringLiteral("sun.max.fill")};
    if (in(2, 3))
        return {QStringLiteral("Cloudy"), QStringLiteral("cloud.fill")};
    if (c == 45 || c == 48)
        return {QStringLiteral("Fog"), QStringLiteral("cloud.fog.fill")};
    if (in(51, 67) || in(80, 82))
        return {QStringLiteral("Rain"), QStringLiteral("cloud.rain.fill")};
    if (in(71, 77) || c == 85 || c == 86)
        return {QStringLiteral("Snow"), QStringLiteral("cloud.snow.fill")};
    if (in(95, 99))
        return {QStringLiteral("Storm"), QStringLiteral("cloud.bolt.rain.fill")};
    return {QStringLiteral("Weather"), QStringLiteral("cloud.fill")};
}

std::optional<int> wholeDegrees(double t)
{
    if (!std::isfinite(t))
        return std::nullopt;
    const double r = std::round(t);
    if (r < double(std::numeric_limits<int>::min()) || r > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(r);
}

std::optional<QUrl> serviceBase(const QString& hostSetting)
{
    const QString setting = hostSetting.trimmed();
    if (setting.isEmpty())
        return std::nullopt;
    QUrl url = setting.contains(QLatin1String("://")) ? QUrl(setting) : QUrl(QStringLiteral("https://") + setting);
    if (!url.isValid() || url.host().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/")) ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return std::nullopt;
    url.setPath(QString());
    if (url.scheme() == QLatin1String("https"))
        return url;
    const QString host = url.host();
    const bool loopback = host == QLatin1String("localhost") || host == QLatin1String("::1") ||
                          QRegularExpression(QStringLiteral("^127(\\.[0-9]{1,3}){3}$")).match(host).hasMatch();
    if (url.scheme() == QLatin1String("http") && loopback)
        return url;
    return std::nullopt;
}

QUrl geocodingURL(const QUrl& base, const QString& city)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/v1/search"));
    // Every reserved character of the name is encoded: '&', '+' and '=' in
    // a city name are data, not query syntax.
    url.setQuery(QStringLiteral("name=") + QString::fromLatin1(QUrl::toPercentEncoding(city)) +
                     QStringLiteral("&count=1&language=en&format=json"),
                 QUrl::StrictMode);
    return url;
}

QUrl forecastURL(const QUrl& base, double latitude, double longitude, TemperatureUnit unit)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/v1/forecast"));
    url.setQuery(QStringLiteral("latitude=%1&longitude=%2&current=temperature_2m,weather_code&temperature_unit=%3"
                                "&timezone=auto")
                     .arg(shortest(latitude), shortest(longitude), unitName(unit)),
                 QUrl::StrictMode);
    return url;
}

std::optional<std::optional<Place>> decodeGeocoding(const QByteArray& body)
{
    const auto doc = parseObject(body);
    if (!doc)
        return std::nullopt;
    const auto results = doc->find("results");
    if (results == doc->end() || results->is_null())
        return std::optional<Place>{};
    if (!results->is_array())
        return std::nullopt;
    std::optional<Place> first;
    for (const json& place : *results) {
        if (!place.is_object())
            return std::nullopt;
        const auto name = place.find("name");
        const auto lat = number(place, "latitude"), lon = number(place, "longitude");
        if (name == place.end() || !name->is_string() || !lat || !lon)
            return std::nullopt;
        if (!first)
            first = Place{QString::fromStdString(name->get<std::string>()), *lat, *lon};
    }
    return first;
}

std::optional<Reading> decodeForecast(const QByteArray& body)
{
    const auto doc = parseObject(body);
    if (!doc)
        return std::nullopt;
    const auto current = doc->find("current");
    if (current == doc->end() || !current->is_object())
        return std::nullopt;
    const auto t = number(*current, "temperature_2m");
    const auto code = wholeNumber(*current, "weather_code");
    if (!t || !code)
        return std::nullopt;
    const auto degrees = wholeDegrees(*t);
    if (!degrees)
        return std::nullopt;
    return Reading{*degrees, *code};
}

} // namespace tarvio::weather
