#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QFont>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

class FocusTimer;

// The timer tab's and the home card's view-model over the countdown,
// Pomodoro and statistics: every text and number the faces show, and the
// operations their buttons call.
class TimerModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString face READ face NOTIFY changed)
    Q_PROPERTY(bool modeSwitchShown READ modeSwitchShown NOTIFY changed)
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(bool pomodoro READ pomodoro NOTIFY changed)
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool isBreak READ isBreak NOTIFY changed)
    Q_PROPERTY(QString completion READ completion NOTIFY changed)
    Q_PROPERTY(double duration READ duration NOTIFY changed)
    Q_PROPERTY(QString durationClock READ durationClock NOTIFY changed)
    Q_PROPERTY(QString clockText READ clockText NOTIFY liveChanged)
    Q_PROPERTY(double remaining READ liveRemaining NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY liveChanged)
    Q_PROPERTY(QString accent READ accent NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(QString customTitle READ customTitle NOTIFY changed)
    Q_PROPERTY(bool timerSound READ timerSound NOTIFY changed)
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    Q_PROPERTY(QVariantList completedActions READ completedActions NOTIFY changed)
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    Q_PROPERTY(QVariantList week READ week NOTIFY changed)
    Q_PROPERTY(QStringList characters READ characters CONSTANT)
    Q_PROPERTY(QString character READ character NOTIFY changed)
    Q_PROPERTY(QString customImagePath READ customImagePath NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(double now READ now NOTIFY nowChanged)
    // The home card: {title, symbol, time, status}.
    Q_PROPERTY(QVariantMap homeCard READ homeCard NOTIFY changed)

public:
    // Imported companions are copied into `charactersFolder`.
    TimerModel(Clock& clock, IslandContext& island, FocusTimer& timer, QString charactersFolder,
               QObject* parent = nullptr);

    QString face() const;
    bool modeSwitchShown() const;
    QString mode() const { return pomodoro() ? QStringLiteral("Pomodoro") : QStringLiteral("Standard"); }
    bool pomodoro() const;
    bool started() const;
    bool paused() const;
    bool isBreak() const;
    QString completion() const;
    double duration() const;
    QString durationClock() const;
    double liveRemaining() const;
    QString clockText() const;
    double fraction() const;
    QString accent() const;
    QString statusText() const;
    QVariantList presets() const;
    QString customTitle() const;
    bool timerSound() const;
    QVariantList cards() const;
    QVariantList completedActions() const;
    QVariantList stats() const;
    QVariantList week() const;
    QStringList characters() const;
    QString character() const;
    QString customImagePath() const;
    bool reduceMotion() const;
    QVariantMap homeCard() const;
    // Seconds since 2001-01-01 UTC of the running Pomodoro's timeline.
    double now() const { return m_now; }
    bool timelineActive() const { return m_timeline.isActive(); }
    // Each shown view that moves with the timeline holds it while shown.
    Q_INVOKABLE void holdTimeline(bool on);

    Q_INVOKABLE void viewShown();
    Q_INVOKABLE void chooseMode(const QString& option);
    Q_INVOKABLE void startPreset(double minutes);
    Q_INVOKABLE void setDurationSeconds(double seconds);
    Q_INVOKABLE void start();
    Q_INVOKABLE void pauseOrResume();
    Q_INVOKABLE void reset();
    Q_INVOKABLE void extend();
    Q_INVOKABLE void startCard(bool isBreak);
    // The settings page's starts, neither of which opens the island: a
    // plain countdown, and a Pomodoro focus period on the timer tab.
    Q_INVOKABLE void startPlain(double minutes);
    Q_INVOKABLE void startPomodoro();
    // The stored default length, applied to the countdown at once.
    Q_INVOKABLE void setDefaultDuration(double minutes);
    Q_INVOKABLE void completedAction(int index);
    Q_INVOKABLE void chooseCharacter(const QString& name);
    Q_INVOKABLE void toggleSound();
    Q_INVOKABLE void importCharacter(const QUrl& picked);
    Q_INVOKABLE QString tr(const QString& english) const;
    // The clock of any number of seconds, for the ruler's accessibility.
    Q_INVOKABLE QString clockOf(double seconds) const;
    Q_INVOKABLE double rulerPosition(double seconds) const;
    Q_INVOKABLE double rulerAdjusted(double seconds, bool increasing) const;
    // A font with letter tracking, for the small upper-case headings.
    Q_INVOKABLE QFont tracked(QFont font, double spacing) const
    {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return font;
    }

Q_SIGNALS:
    void changed();
    void nowChanged();
    void liveChanged(); // the running face's clock and ring

private:
    void tick();
    Clock& m_clock;
    IslandContext& m_island;
    FocusTimer& m_timer;
    QString m_charactersFolder;
    IslandContext::SettingsWatch m_settingsWatch;
    ClockTask m_timeline;
    double m_now = 0;
    int m_timelineHolds = 0;
};

} // namespace tarvio
