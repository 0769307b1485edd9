#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <array>
#include <functional>

namespace tarvio {

// The Timer page's texts: the remaining time, the unit words, the quick
// starts and the duration menu. The countdown itself is the timer area's.
class TimerPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList durationOptions READ durationOptions CONSTANT)
    Q_PROPERTY(QVariantList quickStarts READ quickStarts NOTIFY languageChanged)
public:
    static constexpr std::array<int, 4> durations{15, 25, 45, 60};
    static constexpr std::array<int, 4> quickMinutes{1, 5, 10, 25};

    explicit TimerPage(std::function<QString()> language, QObject* parent = nullptr);

    // "%d:%02d" of whole seconds; minutes are not limited to 59.
    static QString remainingText(double seconds);
    // "sessions", or the Slavic form for two to four.
    static QString sessionUnit(double every, const QString& language);

    Q_INVOKABLE QString statusText(bool started, double remaining) const;
    Q_INVOKABLE QString sessionUnit(double every) const { return sessionUnit(every, language()); }
    // "25 min": whole minutes and the translated unit.
    Q_INVOKABLE QString minutesText(double minutes) const;
    // "4 sessions", "3 days": the count and the translated unit, never singular.
    Q_INVOKABLE QString countText(int count, const QString& unit) const;
    // [{title, value}]: "15 min" ... untranslated.
    QVariantList durationOptions() const;
    // [{minutes, title}]
    QVariantList quickStarts() const;

    void refresh() { Q_EMIT languageChanged(); }

Q_SIGNALS:
    void languageChanged();

private:
    QString language() const;
    QString tr(const QString& english) const;

    std::function<QString()> m_language;
};

} // namespace tarvio
