#include "features/notes/notereminderservice.h"
#include "features/notes/quicknoterules.h"
#include "platform/storedform.h"

#include <algorithm>

namespace tarvio {

NoteReminderService::NoteReminderService(Clock& clock, NotificationCentre& centre, NotificationDelegate& delegate,
                                         bool enabled, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_centre(centre), m_delegate(delegate), m_enabled(enabled),
      m_host(std::move(host))
{
}

void NoteReminderService::refreshAuthorization()
{
    if (!m_enabled || m_authorized)
        return;
    m_authorized = true;
    Q_EMIT stateChanged();
}

void NoteReminderService::requestAuthorization()
{
    if (!m_enabled)
        return;
    refreshAuthorization();
    if (m_notes)
        reconcile(m_notes());
}

void NoteReminderService::reconcile(const QList<QuickNote>& notes)
{
    if (!m_enabled)
        return;
    // Only the newest call runs, after the caller returned.
    m_task.start(m_clock, 0, [this, notes] { run(notes); });
}

void NoteReminderService::run(QList<QuickNote> notes)
{
    refreshAuthorization();
    QStringList ours;
    for (const NotificationRequest& r : m_centre.pending())
        if (r.identifier.startsWith(prefix))
            ours << r.identifier;
    m_centre.removePending(ours);
    if (!m_authorized)
        return;
    m_centre.setDelegate(&m_delegate);

    const QDateTime now = m_clock.now();
    QList<QuickNote> due;
    for (const QuickNote& n : notes)
        if (!n.deletedAt && !n.reminderDeliveredAt && n.reminderAt && *n.reminderAt > now)
            due.append(n);
    std::stable_sort(due.begin(), due.end(),
                     [](const QuickNote& a, const QuickNote& b) { return *a.reminderAt < *b.reminderAt; });
    if (due.size() > maximumPending)
        due.resize(maximumPending);
    const bool hadError = m_error.has_value();
    m_error.reset();
    const QString title = m_host.translate ? m_host.translate(QStringLiteral("Note reminder"))
                                           : QStringLiteral("Note reminder");
    for (const QuickNote& n : due) {
        NotificationRequest r;
        const QString id = storedform::uuidString(n.id);
        r.identifier = prefix + id;
        r.title = title;
        r.body = quicknote::leadingCharacters(n.text, maximumBodyLength);
        r.noteID = id;
        r.delay = std::max(now.msecsTo(*n.reminderAt) / 1000.0, 1.0);
        m_centre.add(r);
    }
    if (hadError)
        Q_EMIT stateChanged();
}

bool NativeNotificationPreview::willPresent(const NotificationRequest& request)
{
    const std::optional<QUuid> id = storedform::parseUuid(request.noteID);
    if (!id)
        return true;
    if (m_host.deliverNoteReminder)
        m_host.deliverNoteReminder(*id);
    return false;
}

void NativeNotificationPreview::didReceive(const NotificationRequest& request)
{
    if (const std::optional<QUuid> id = storedform::parseUuid(request.noteID); id && m_host.openNote)
        m_host.openNote(*id);
}

void NativeNotificationPreview::send()
{
    auto tr = [this](const QString& s) { return m_host.translate ? m_host.translate(s) : s; };
    m_centre.setDelegate(this);
    NotificationRequest r;
    r.identifier = previewIdentifier;
    r.title = tr(QStringLiteral("Notification preview"));
    r.body = tr(QStringLiteral("A native macOS alert for checking island notifications."));
    r.delay = 10;
    m_centre.add(r);
}

} // namespace tarvio
