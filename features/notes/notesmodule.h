#pragma once

#include "features/notes/notificationcentre.h"
#include "platform/apppaths.h"
#include "platform/clock.h"

#include <QObject>
#include <functional>
#include <memory>

class QQmlEngine;

namespace tarvio {

class Defaults;
class IslandContext;
class LocalTodoStore;
class NativeNotificationPreview;
class NoteReminderScheduler;
class NoteReminderService;
class Notifications;
class ParloStore;
class QuickNotes;

// The notes area: the quick notes (kept in the content file) with their
// reminders through our own notification centre, the to-dos and the
// teleprompter. Builds and wires them, delivers due reminders on the clock
// and publishes them to the tabs. The tabs reach the island through it.
class NotesModule : public QObject {
    Q_OBJECT

public:
    // Any may be null.
    struct Platform {
        // The desktop's notification server; without it no reminder is
        // scheduled.
        Notifications* notifications = nullptr;
        // The program is in front: a due reminder then becomes a banner.
        std::function<bool()> programActive;
        // Copies past the clipboard history (the notes' and tasks' Copy).
        std::function<void(const QString&)> copyText;
        // Takes the notes' reminders in place of the module's own service.
        NoteReminderScheduler* reminders = nullptr;
        // Sends the test notification once started.
        bool previewNotification = false;
    };

    // Due reminders are looked for on a tick while one is due (the screen
    // locked) and otherwise once at the next reminder's time, at least every
    // `longestWait` seconds.
    static constexpr double tickPeriod = 0.5;
    static constexpr double longestWait = 30;

    // Registers the notes with the content file: build it before the
    // island's start-up reads that file.
    NotesModule(Clock& clock, Defaults& defaults, const AppPaths& paths, IslandContext& island, Platform platform,
                QObject* parent = nullptr);
    ~NotesModule() override;

    // Once, after the island's own start-up (the stored defaults are
    // migrated by then): the to-dos and the script are read, due reminders
    // are delivered from now on.
    void start();
    // The tabs' instances (QmlInstance<T>::set); after start().
    void publish();
    // At idle after start-up: compiles the notes tab's view on the engine's
    // loader thread and keeps it compiled for the engine's life, so the
    // tab's first open makes its objects without waiting for their types
    // (and the editor, made after the tab's first frame, starts sooner).
    static void compileTabAhead(QQmlEngine& engine);
    // Quit: the pending note edit is written now.
    void stop();

    QuickNotes& notes() { return *m_notes; }
    const QuickNotes& notes() const { return *m_notes; }
    NoteReminderService& reminderService() { return *m_reminders; }
    NativeNotificationPreview& notificationPreview() { return *m_preview; }
    // Null before start().
    LocalTodoStore* todos() { return m_todos.get(); }
    ParloStore* parlo() { return m_parlo.get(); }

    // The tabs hold the island open while they edit or show a dialog.
    Q_INVOKABLE void setTransientInteraction(bool on);

private:
    void armReminders();
    QString translate(const QString& english) const;

    Clock& m_clock;
    Defaults& m_defaults;
    AppPaths m_paths;
    IslandContext& m_island;
    Platform m_platform;
    std::unique_ptr<Notifications> m_noServer;
    std::unique_ptr<QuickNotes> m_notes;
    std::unique_ptr<NotificationCentre> m_centre;
    std::unique_ptr<NativeNotificationPreview> m_preview;
    std::unique_ptr<NoteReminderService> m_reminders;
    std::unique_ptr<LocalTodoStore> m_todos;
    std::unique_ptr<ParloStore> m_parlo;
    ClockTask m_tick;
    double m_due = 0; // monotonic seconds of m_tick's call
    bool m_started = false;
};

} // namespace tarvio
