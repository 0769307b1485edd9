#pragma once

#include "features/calls/meetingalertpanel.h"
#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqml.h>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickView;
class QWindow;

namespace tarvio {

class Screens;
struct TarvioSettings;

// The full-screen meeting alert: a frameless Qt Quick window over the whole
// chosen screen, above everything and on every desktop. It takes the focus
// and gives it back to the window that had it. Also the view-model of
// MeetingAlertView.qml (the singleton MeetingAlert).
class QuickMeetingAlertPanel final : public QObject, public MeetingAlertPanel {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString countdownKey READ countdownKey NOTIFY ticked)
    Q_PROPERTY(QString countdownClock READ countdownClock NOTIFY ticked)
    // Each line: {symbol, text, verbatim}; empty maps for lines not shown.
    Q_PROPERTY(QVariantMap timeLine READ timeLine NOTIFY changed)
    Q_PROPERTY(QVariantMap placeLine READ placeLine NOTIFY changed)
    Q_PROPERTY(QVariantMap callLine READ callLine NOTIFY changed)
public:
    struct Host {
        Screens* screens = nullptr;
        std::function<const TarvioSettings&()> settings;
        // The window that has the focus (0 for none) and a request to
        // give it back.
        std::function<quint32()> activeWindow;
        std::function<void(quint32)> activate;
        // Window-manager hints beyond what Qt sets (on every desktop).
        std::function<void(QWindow&)> decorate;
    };

    QuickMeetingAlertPanel(Clock& clock, Host host);
    ~QuickMeetingAlertPanel() override;

    void show(const MeetingAlertEvent& event, bool preview, std::function<void()> onJoin,
              std::function<void()> onDismiss, std::function<void()> onSnooze) override;
    void dismiss(bool restoreFocus) override;
    // Readies each alert's engine (the kit, import paths) before it loads.
    void setPrepareEngine(std::function<void(QQmlEngine&)> prepare) { m_prepare = std::move(prepare); }

    // The three controls, in the order they stand.
    Q_INVOKABLE void dismissPressed() { run(m_onDismiss); }
    Q_INVOKABLE void snoozePressed() { run(m_onSnooze); }
    Q_INVOKABLE void joinPressed() { run(m_onJoin); }

    QString title() const { return m_event.title; }
    QString countdownKey() const;
    QString countdownClock() const;
    QVariantMap timeLine() const;
    QVariantMap placeLine() const;
    QVariantMap callLine() const;

    bool isOpen() const { return m_window != nullptr; }
    QQuickView* window() const { return m_window.get(); }
    quint32 rememberedWindow() const { return m_previous; }

Q_SIGNALS:
    void changed();
    void ticked();

private:
    void run(const std::function<void()>& action);

    Clock& m_clock;
    Host m_host;
    std::unique_ptr<QQuickView> m_window;
    QTimer m_tick;
    MeetingAlertEvent m_event;
    bool m_preview = false;
    quint32 m_previous = 0;
    std::function<void()> m_onJoin, m_onDismiss, m_onSnooze;
    std::function<void(QQmlEngine&)> m_prepare;
};

} // namespace tarvio
