#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>

namespace tarvio {

class Clock;

// The keep-awake page: the switch, the quick durations, "Until a specific
// time" and "Until stopped", over the keep-awake the island shares. Every
// start from here asks for the announcement; the model decides from the
// settings whether one follows.
class KeepAwakePage : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool awake READ awake WRITE setAwake NOTIFY changed)
    Q_PROPERTY(bool hasUntil READ hasUntil NOTIFY changed)
    // The end in the system locale's short time.
    Q_PROPERTY(QString untilText READ untilText NOTIFY changed)
    Q_PROPERTY(QVariantList durations READ durations NOTIFY languageChanged)
    Q_PROPERTY(int deadlineHour READ deadlineHour WRITE setDeadlineHour NOTIFY deadlineChanged)
    Q_PROPERTY(int deadlineMinute READ deadlineMinute WRITE setDeadlineMinute NOTIFY deadlineChanged)
public:
    static constexpr std::array<int, 5> quickMinutes{15, 30, 60, 120, 240};

    struct Host {
        std::function<bool()> isAwake;
        std::function<std::optional<QDateTime>()> awakeUntil;
        std::function<void(const std::optional<QDateTime>& until, bool notify)> startAwake;
        std::function<void()> stopAwake;
        std::function<QString()> language;
    };

    // The picked time starts one hour ahead of now.
    KeepAwakePage(Clock& clock, Host host, QObject* parent = nullptr);

    bool awake() const;
    // Writing the shown value does nothing.
    void setAwake(bool on);
    bool hasUntil() const { return m_host.awakeUntil && m_host.awakeUntil().has_value(); }
    QString untilText() const;
    // [{minutes, title}], titles translated ("30 min").
    QVariantList durations() const;
    int deadlineHour() const { return m_hour; }
    void setDeadlineHour(int hour);
    int deadlineMinute() const { return m_minute; }
    void setDeadlineMinute(int minute);

    // The picked hour and minute today, or tomorrow when that is not later
    // than now: a window left open over midnight still starts.
    static QDateTime deadline(int hour, int minute, const QDateTime& now);

    Q_INVOKABLE void startFor(int minutes);
    Q_INVOKABLE void startUntilDeadline();
    Q_INVOKABLE void startUntilStopped();

    // The keep-awake or the language changed.
    void refresh();

Q_SIGNALS:
    void changed();
    void languageChanged();
    void deadlineChanged();

private:
    void start(const std::optional<QDateTime>& until);

    Clock& m_clock;
    Host m_host;
    int m_hour = 0;
    int m_minute = 0;
};

} // namespace tarvio
