#pragma once

#include "features/notes/notereminders.h"
#include "features/notes/notificationcentre.h"
#include "model/islandbanner.h"

#include <QObject>
#include <QUuid>

namespace tarvio {

// Keeps one pending notification per upcoming note reminder (at most 50,
// earliest first). Notifications are always allowed on the desktop, so
// `denied` stays false; without the program's install (`enabled` false)
// nothing is read or scheduled.
class NoteReminderService : public QObject, public NoteReminderScheduler {
    Q_OBJECT
    Q_PROPERTY(bool authorized READ authorized NOTIFY stateChanged)
    Q_PROPERTY(bool denied READ denied NOTIFY stateChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY stateChanged)

public:
    static inline const QString prefix = QStringLiteral("tarvio.note-reminder.");
    static constexpr int maximumPending = 50;
    static constexpr int maximumBodyLength = 200;

    struct Host {
        std::function<QString(const QString&)> translate; // into the settings' language
    };
    NoteReminderService(Clock& clock, NotificationCentre& centre, NotificationDelegate& delegate, bool enabled,
                        Host host, QObject* parent = nullptr);

    bool authorized() const { return m_authorized; }
    bool denied() const { return false; }
    const std::optional<QString>& error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }

    Q_INVOKABLE void refreshAuthorization();
    Q_INVOKABLE void requestAuthorization();
    void reconcile(const QList<QuickNote>& notes) override;
    // Notes to hand `requestAuthorization` once it is answered.
    void setNotesSource(std::function<QList<QuickNote>()> notes) { m_notes = std::move(notes); }

Q_SIGNALS:
    void stateChanged();

private:
    void run(QList<QuickNote> notes);

    Clock& m_clock;
    NotificationCentre& m_centre;
    NotificationDelegate& m_delegate;
    bool m_enabled;
    Host m_host;
    bool m_authorized = false;
    std::optional<QString> m_error;
    ClockTask m_task;
    std::function<QList<QuickNote>()> m_notes;
};

// Answers the centre: a reminder arriving in front becomes the island's
// banner, a click opens its note; anything else shows on the desktop.
class NativeNotificationPreview final : public NotificationDelegate {
public:
    static inline const QString previewIdentifier = QStringLiteral("tarvio.native-notification-preview");
    struct Host {
        std::function<void(const QUuid&)> deliverNoteReminder;
        std::function<void(const QUuid&)> openNote;
        std::function<void(IslandBanner)> showBanner;
        std::function<QString(const QString&)> translate;
    };
    NativeNotificationPreview(NotificationCentre& centre, Host host) : m_centre(centre), m_host(std::move(host)) {}

    bool willPresent(const NotificationRequest& request) override;
    void didReceive(const NotificationRequest& request) override;
    // The test notification, ten seconds from now.
    void send();

private:
    NotificationCentre& m_centre;
    Host m_host;
};

} // namespace tarvio
