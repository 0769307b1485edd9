#include "features/notes/notesmodule.h"

#include "features/notes/localtodostore.h"
#include "features/notes/notereminderservice.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknotes.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/notifications.h"
#include "ui/qmlinstance.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

namespace tarvio {

namespace {

// Stands in for a missing notification server; the reminder service is
// off then, so nothing is ever sent to it.
class NoNotificationServer final : public Notifications {
public:
    void notify(const QString&, const QString&, bool, Sent done) override
    {
        if (done)
            done(std::nullopt, QStringLiteral("No notification server"));
    }
};

} // namespace

NotesModule::NotesModule(Clock& clock, Defaults& defaults, const AppPaths& paths, IslandContext& island,
                         Platform platform, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_paths(paths)
    , m_island(island)
    , m_platform(std::move(platform))
{
    Notifications* server = m_platform.notifications;
    if (!server) {
        m_noServer = std::make_unique<NoNotificationServer>();
        server = m_noServer.get();
    }
    m_centre = std::make_unique<NotificationCentre>(
        clock, *server,
        NotificationCentre::Host{
            .programActive = [this] { return m_platform.programActive && m_platform.programActive(); },
            .screenLocked = [this] { return m_island.screenIsLocked(); },
        });
    const auto translate = [this](const QString& s) { return this->translate(s); };
    m_preview = std::make_unique<NativeNotificationPreview>(
        *m_centre, NativeNotificationPreview::Host{
                       .deliverNoteReminder = [this](const QUuid& id) { m_notes->deliverNoteReminder(id, m_clock.now()); },
                       .openNote = [this](const QUuid& id) { m_notes->openNote(id); },
                       .showBanner = [this](IslandBanner banner) { m_island.showBanner(std::move(banner)); },
                       .translate = translate,
                   });
    m_reminders = std::make_unique<NoteReminderService>(clock, *m_centre, *m_preview,
                                                        m_platform.notifications != nullptr,
                                                        NoteReminderService::Host{.translate = translate});
    m_reminders->setNotesSource([this] { return m_notes->notes(); });

    m_notes = std::make_unique<QuickNotes>(clock, island, QuickNotes::Host{
        .reconcileReminders =
            [this](const QList<QuickNote>& notes) {
                NoteReminderScheduler* scheduler = m_platform.reminders;
                if (!scheduler)
                    scheduler = m_reminders.get();
                scheduler->reconcile(notes);
            },
    });
    island.addContentSection(*m_notes);
    NotesWorkspace::setCopyText(m_platform.copyText);
}

NotesModule::~NotesModule() = default;

void NotesModule::start()
{
    if (m_started)
        return;
    m_started = true;
    m_todos = std::make_unique<LocalTodoStore>(m_defaults, m_clock, LocalTodoStore::Host{.copyText = m_platform.copyText});
    m_parlo = std::make_unique<ParloStore>(m_defaults, m_clock, m_paths.dataFolder());
    connect(m_notes.get(), &QuickNotes::notesChanged, this, &NotesModule::armReminders);
    armReminders();
    if (m_platform.previewNotification)
        m_preview->send();
}

void NotesModule::armReminders()
{
    const QDateTime now = m_clock.now();
    std::optional<QDateTime> next;
    for (const QuickNote& note : m_notes->notes())
        if (!note.deletedAt && !note.reminderDeliveredAt && note.reminderAt && (!next || *note.reminderAt < *next))
            next = note.reminderAt;
    if (!next)
        return m_tick.cancel();
    // A due reminder waits for the unlock on the tick; a later one wakes the
    // clock once, looked at again now and then in case the wall clock moves.
    const double wait = std::clamp(now.msecsTo(*next) / 1000.0, tickPeriod, longestWait);
    // Edits come often: they never put off a wake already due sooner.
    const double due = m_clock.monotonicSeconds() + wait;
    if (m_tick.isActive() && m_due <= due)
        return;
    m_due = due;
    m_tick.start(m_clock, wait, [this] {
        m_notes->deliverDueReminders(m_clock.now());
        armReminders();
    });
}

void NotesModule::publish()
{
    QmlInstance<NotesModule>::set(this);
    QmlInstance<QuickNotes>::set(m_notes.get());
    QmlInstance<LocalTodoStore>::set(m_todos.get());
    QmlInstance<ParloStore>::set(m_parlo.get());
    QmlInstance<NoteReminderService>::set(m_reminders.get());
}

void NotesModule::compileTabAhead(QQmlEngine& engine)
{
    // Held by the engine: its type cache keeps what a held component uses.
    new QQmlComponent(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Notes/NotesWorkspaceView.qml")),
                      QQmlComponent::Asynchronous, &engine);
}

void NotesModule::stop() { m_notes->flushPendingSave(); }

void NotesModule::setTransientInteraction(bool on) { m_island.setTransientInteraction(on); }

QString NotesModule::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

} // namespace tarvio
