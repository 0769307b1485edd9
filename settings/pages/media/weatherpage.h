#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tarvio {

class HomeWeather;

// The Weather page over the weather service: the unit, the city typed and
// saved, the location row and the current reading. The city field is a
// draft; only Save reaches the service. Main thread.
class WeatherPage : public QObject {
    Q_OBJECT
    // "celsius" or "fahrenheit".
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY changed)
    Q_PROPERTY(QString cityDraft READ cityDraft WRITE setCityDraft NOTIFY draftChanged)
    Q_PROPERTY(bool locationGranted READ locationGranted NOTIFY changed)
    // English key.
    Q_PROPERTY(QString locationDetail READ locationDetail NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    // The resolved city as it came, else the summary in the settings' language.
    Q_PROPERTY(QString currentDetail READ currentDetail NOTIFY changed)
    Q_PROPERTY(QString temperatureText READ temperatureText NOTIFY changed)
public:
    struct Host {
        HomeWeather* weather = nullptr; // may be null: nothing to set
        std::function<bool()> locationGranted;
        std::function<QString()> language;
    };

    explicit WeatherPage(Host host, QObject* parent = nullptr);

    QString unit() const;
    // Anything but "fahrenheit" is Celsius.
    void setUnit(const QString& unit);
    QString cityDraft() const { return m_draft; }
    void setCityDraft(const QString& text);
    bool locationGranted() const;
    QString locationDetail() const;
    QString symbol() const;
    QString currentDetail() const;
    QString temperatureText() const;

    // The page came on screen: the draft takes the stored city.
    Q_INVOKABLE void shown();
    // The draft, trimmed, becomes the city; the draft keeps what was typed.
    Q_INVOKABLE void save();
    Q_INVOKABLE void allowLocation();
    // Celsius and no city; the draft empties.
    Q_INVOKABLE void restore();

Q_SIGNALS:
    void changed();
    void draftChanged();

private:
    Host m_host;
    QString m_draft;
};

} // namespace tarvio
