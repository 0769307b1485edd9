#pragma once

#include "features/info/weatherrequests.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace tarvio {

class Defaults;
class HttpCall;
class HttpTransport;
class LocationSource;
struct Coordinate;

// The weather choices a settings backup carries.
struct HomeWeatherPreferences {
    QString cityOverride;
    weather::TemperatureUnit temperatureUnit = weather::TemperatureUnit::celsius;
    bool operator==(const HomeWeatherPreferences&) const = default;
};

// The current weather for the user's city, else for the machine's position.
// No timer: a refresh runs when asked, when access or a position arrives,
// and when the city or the unit changes; a reading younger than 15 minutes
// is kept unless the caller forces one. Main thread.
class HomeWeather final : public QObject {
    Q_OBJECT

public:
    static constexpr auto cityKey = "tarvio.weather.cityOverride";
    static constexpr auto unitKey = "tarvio.weather.temperatureUnit";
    // The two services' hosts, as settings.
    static constexpr auto geocodingHostKey = "tarvio.weather.geocodingHost";
    static constexpr auto forecastHostKey = "tarvio.weather.forecastHost";
    static constexpr auto defaultGeocodingHost = "geocoding-api.open-meteo.com";
    static constexpr auto defaultForecastHost = "api.open-meteo.com";
    static constexpr double freshSeconds = 900;
    static constexpr double cityEditDelay = 0.45;
    static constexpr int maximumCityLength = 120;

    // `http` and `location` may be null: no readings, and no position.
    HomeWeather(Clock& clock, Defaults& defaults, HttpTransport* http, LocationSource* location,
                QObject* parent = nullptr);
    ~HomeWeather() override;

    // The first refresh, as the location source's first report would bring.
    void start();
    void refresh(bool requestPermission);
    void requestLocationPermission();
    void restore(const HomeWeatherPreferences& preferences);

    std::optional<int> temperature() const { return m_temperature; }
    QString summary() const { return m_summary; } // English key
    QString symbol() const { return m_symbol; }
    std::optional<QString> resolvedCity() const { return m_resolvedCity; }
    QString cityOverride() const { return m_cityOverride; }
    weather::TemperatureUnit temperatureUnit() const { return m_unit; }
    void setCityOverride(const QString& city);
    void setTemperatureUnit(weather::TemperatureUnit unit);
    // "21°C", or "—°C" without a reading.
    QString temperatureText() const;
    bool hasWeatherSource() const;

Q_SIGNALS:
    void changed();

private:
    QString trimmedOverride() const { return m_cityOverride.trimmed(); }
    bool fresh() const;
    void publishSummary(const QString& summary);
    void cancelFetch();
    void fetchCity(const QString& city);
    void fetch(double latitude, double longitude, std::optional<QString> city, std::uint64_t generation);
    void locationsArrived(const std::vector<Coordinate>& places);
    std::optional<QUrl> base(const char* key, const char* fallback) const;

    Clock& m_clock;
    Defaults& m_defaults;
    HttpTransport* m_http;
    LocationSource* m_location;

    std::optional<int> m_temperature;
    QString m_summary = QStringLiteral("Location required");
    QString m_symbol = QStringLiteral("cloud.fill");
    std::optional<QString> m_resolvedCity;
    QString m_cityOverride;
    weather::TemperatureUnit m_unit = weather::TemperatureUnit::celsius;
    std::optional<QDateTime> m_lastFetch;

    ClockTask m_refreshTask;
    std::unique_ptr<HttpCall> m_fetchCall;
    // Bumped by every cancel: an answer for an older lookup is dropped.
    std::uint64_t m_fetchGeneration = 0;
};

} // namespace tarvio
