#pragma once

#include "island/pill/activitystate.h"
#include "model/miniactivity.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace tarvio {

class AppModel;
class CallsModule;
class FocusTimer;
class MediaState;
class Stopwatch;
class SystemModule;

// The closed pill, its badges and the activity card for the island's views:
// sizes, slot contents, badge texts and what each click does. Every value is
// read from the model when asked, at the model clock's time, so a view only
// re-reads on `changed` or on its own timeline.
class PillViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(double pillWidth READ pillWidth NOTIFY changed)
    Q_PROPERTY(double pillHeight READ pillHeight NOTIFY changed)
    Q_PROPERTY(double closedHeight READ closedHeight NOTIFY changed)
    Q_PROPERTY(bool showsClock READ showsClock NOTIFY changed)
    Q_PROPERTY(double refreshInterval READ refreshInterval NOTIFY changed)
    Q_PROPERTY(bool opensOnDoubleClick READ opensOnDoubleClick NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(bool levelMeterRunning READ levelMeterRunning NOTIFY changed)
    Q_PROPERTY(double albumProgress READ albumProgress NOTIFY changed)
    Q_PROPERTY(QColor musicTint READ musicTint NOTIFY changed)
    Q_PROPERTY(QString meetingIcon READ meetingIcon NOTIFY changed)
    Q_PROPERTY(QStringList displayedBadges READ displayedBadges NOTIFY badgesChanged)
    Q_PROPERTY(QVariantMap strip READ strip NOTIFY changed)
    Q_PROPERTY(double cardWidth READ cardWidth NOTIFY changed)
    Q_PROPERTY(double cardStripHeight READ cardStripHeight NOTIFY changed)

public:
    // What the pill and the card take from services the model does not
    // carry; each is skipped (or reads as empty) while unset.
    struct Services {
        struct Recognition {
            bool listening = false;
            QString title;
            QString artist;
            QString message;
            QUrl songAddress;
        };
        std::function<Recognition()> recognition;
        std::function<void()> startRecognition;
        std::function<void()> cancelRecognition;
        std::function<void()> openScreenRecorder;          // the system capture tool, video mode
        std::function<void(const QString& bundleID)> openApplication;
        std::function<void(const QUrl& address)> openURL; // only https reaches it
        std::function<QString()> meetingIcon;              // an image source; empty for the phone symbol
    };

    PillViewModel(AppModel& model, SystemModule& system, CallsModule& calls, FocusTimer& timer, Stopwatch& stopwatch,
                  MediaState& media, Services services = {}, QObject* parent = nullptr);

    int revision() const { return m_revision; }
    double pillWidth() const;
    double pillHeight() const;
    double closedHeight() const;
    bool showsClock() const;
    double refreshInterval() const;
    bool opensOnDoubleClick() const;
    bool reduceMotion() const;
    bool levelMeterRunning() const;
    double albumProgress() const;
    QColor musicTint() const;
    QString meetingIcon() const;
    QStringList displayedBadges() const { return m_badges; }
    QVariantMap strip() const;
    double cardWidth() const;
    // The card's clickable top strip: under the notch when attached.
    double cardStripHeight() const;

    // The pill's two slots now: kind, symbol, badgeSymbol, text, color, monospaced, scale.
    Q_INVOKABLE QVariantMap leading() const;
    Q_INVOKABLE QVariantMap trailing() const;
    Q_INVOKABLE QString clockDay() const;
    Q_INVOKABLE QString clockTime() const;
    // Heights of the level meter's bars at a moment (seconds since 1970).
    Q_INVOKABLE QVariantList levelBars(double seconds) const;
    // Translated accessibility name of an activity.
    Q_INVOKABLE QString label(const QString& activity) const;
    Q_INVOKABLE QString tr(const QString& english) const;
    // One badge now: icon ("symbol", "artwork", "meeting"), symbol, status, label.
    Q_INVOKABLE QVariantMap badge(const QString& activity) const;
    // The card of an activity now; see ActivityCard.
    Q_INVOKABLE QVariantMap card(const QString& activity) const;

    // The pill's surface: toggles the panel; its "Show controls" action.
    Q_INVOKABLE void openIsland();
    Q_INVOKABLE void showControls();
    // A click on one of the pill's slots.
    Q_INVOKABLE void openActivity(const QString& activity);
    Q_INVOKABLE void badgeClicked(const QString& activity);
    Q_INVOKABLE void badgeHovered(bool inside);
    Q_INVOKABLE void toggleOverflow();
    // The card's surface, strip and header.
    Q_INVOKABLE void openCard(const QString& activity);
    Q_INVOKABLE void cardControl(const QString& activity, const QString& action);

Q_SIGNALS:
    void changed();
    // Only when the shown badges themselves change, so they are not rebuilt.
    void badgesChanged();

private:
    pill::ActivityState state() const;
    void closePreview();
    void bump();

    AppModel& m_model;
    SystemModule& m_system;
    CallsModule& m_calls;
    FocusTimer& m_timer;
    Stopwatch& m_stopwatch;
    MediaState& m_media;
    Services m_services;
    int m_revision = 0;
    QStringList m_badges;
};

} // namespace tarvio
