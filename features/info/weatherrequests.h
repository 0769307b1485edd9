#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace tarvio::weather {

enum class TemperatureUnit { celsius, fahrenheit };
QString unitName(TemperatureUnit unit); // "celsius", "fahrenheit"
// Only the exact "fahrenheit" is Fahrenheit.
TemperatureUnit unitFromName(const QString& name);

struct Condition {
    QString summary; // English key
    QString symbol;
    bool operator==(const Condition&) const = default;
};
// The WMO weather code's condition; unknown codes are plain "Weather".
Condition condition(long long code);

// The nearest whole degree, halves away from zero; none when it is not a
// finite number or beyond a 32-bit whole number.
std::optional<int> wholeDegrees(double temperature);

// The base address of a service from its host setting: "host" is reached
// over HTTPS; a full address is taken when it is HTTPS, or plain HTTP to
// this machine (tests). None when nothing usable is set.
std::optional<QUrl> serviceBase(const QString& hostSetting);

QUrl geocodingURL(const QUrl& base, const QString& city);
QUrl forecastURL(const QUrl& base, double latitude, double longitude, TemperatureUnit unit);

struct Place {
    QString name; // outside text
    double latitude = 0, longitude = 0;
    bool operator==(const Place&) const = default;
};
// The geocoding answer: none when undecodable; an empty place when there is
// no match; else the first result.
std::optional<std::optional<Place>> decodeGeocoding(const QByteArray& body);

struct Reading {
    int temperature = 0;
    long long code = 0;
    bool operator==(const Reading&) const = default;
};
// The forecast answer; none when undecodable, the temperature included.
std::optional<Reading> decodeForecast(const QByteArray& body);

} // namespace tarvio::weather
