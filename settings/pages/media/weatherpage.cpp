#include "settings/pages/media/weatherpage.h"

#include "features/info/weather.h"
#include "model/localizer.h"

namespace tarvio {

WeatherPage::WeatherPage(Host host, QObject* parent) : QObject(parent), m_host(std::move(host))
{
    if (m_host.weather) {
        connect(m_host.weather, &HomeWeather::changed, this, &WeatherPage::changed);
        m_draft = m_host.weather->cityOverride();
    }
}

QString WeatherPage::unit() const
{
    const bool f = m_host.weather && m_host.weather->temperatureUnit() == weather::TemperatureUnit::fahrenheit;
    return f ? QStringLiteral("fahrenheit") : QStringLiteral("celsius");
}

void WeatherPage::setUnit(const QString& unit)
{
    if (!m_host.weather)
        return;
    m_host.weather->setTemperatureUnit(unit == QLatin1String("fahrenheit") ? weather::TemperatureUnit::fahrenheit
                                                                           : weather::TemperatureUnit::celsius);
}

void WeatherPage::setCityDraft(const QString& text)
{
    if (text == m_draft)
        return;
    m_draft = text;
    Q_EMIT draftChanged();
}

bool WeatherPage::locationGranted() const { return m_host.locationGranted && m_host.locationGranted(); }

QString WeatherPage::locationDetail() const
{
    return locationGranted() ? QStringLiteral("Allowed for local weather.")
                             : QStringLiteral("Needed for local weather on Home.");
}

QString WeatherPage::symbol() const
{
    return m_host.weather ? m_host.weather->symbol() : QStringLiteral("cloud.fill");
}

QString WeatherPage::currentDetail() const
{
    if (m_host.weather) {
        if (const auto city = m_host.weather->resolvedCity())
            return *city;
    }
    const QString summary = m_host.weather ? m_host.weather->summary() : QStringLiteral("Location required");
    return Localizer::translate(summary, m_host.language ? m_host.language() : QStringLiteral("system"));
}

QString WeatherPage::temperatureText() const
{
    return m_host.weather ? m_host.weather->temperatureText() : QStringLiteral("—°C");
}

void WeatherPage::shown()
{
    setCityDraft(m_host.weather ? m_host.weather->cityOverride() : QString());
    Q_EMIT changed();
}

void WeatherPage::save()
{
    if (m_host.weather)
        m_host.weather->setCityOverride(m_draft.trimmed());
}

void WeatherPage::allowLocation()
{
    if (m_host.weather)
        m_host.weather->requestLocationPermission();
}

void WeatherPage::restore()
{
    if (m_host.weather) {
        m_host.weather->setTemperatureUnit(weather::TemperatureUnit::celsius);
        m_host.weather->setCityOverride(QString());
    }
    setCityDraft(QString());
}

} // namespace tarvio
