#include "features/notes/notesworkspace.h"
#include "features/notes/noteeditordocument.h"
#include "features/notes/quicknoterules.h"
#include "platform/storedform.h"

#include <QLocale>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <unicode/calendar.h>
#include <unicode/timezone.h>

namespace tarvio {

namespace {

std::function<void(const QString&)>& copyHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

QString idText(const QUuid& id)
{
    return storedform::uuidString(id);
}

} // namespace

NoteEditorDocument documentFromPlainText(const QString& text)
{
    nlohmann::json content = nlohmann::json::array();
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        nlohmann::json paragraph = {{"type", "paragraph"}};
        if (!line.isEmpty())
            paragraph["content"] = nlohmann::json::array({{{"type", "text"}, {"text", line.toStdString()}}});
        content.push_back(paragraph);
    }
    const nlohmann::json root = {{"type", "doc"}, {"content", content}};
    return {notedocument::canonicalJson(root), notedocument::extractText(root)};
}

NotesWorkspace::NotesWorkspace(QObject* parent) : QObject(parent) {}

void NotesWorkspace::setCopyText(std::function<void(const QString&)> copy)
{
    copyHook() = std::move(copy);
}

void NotesWorkspace::setNotes(QuickNotes* notes)
{
    if (notes == m_notes)
        return;
    if (m_notes)
        disconnect(m_notes, nullptr, this, nullptr);
    m_notes = notes;
    if (m_notes) {
        connect(m_notes, &QuickNotes::notesChanged, this, [this] {
            if (m_selectWhenLoaded && !m_notes->notes().isEmpty()) {
                m_selectWhenLoaded = false;
                if (selectedID().isEmpty())
                    selectFirst();
            }
            refresh();
        });
        connect(m_notes, &QuickNotes::selectedNoteChanged, this, &NotesWorkspace::refresh);
    }
    Q_EMIT notesChanged();
    refresh();
}

QList<QuickNote> NotesWorkspace::visible(const QList<QuickNote>& notes, bool deleted, const QString& query)
{
    QList<QuickNote> out;
    for (const QuickNote& n : notes) {
        if (n.deletedAt.has_value() != deleted)
            continue;
        if (!query.isEmpty() && !n.text.contains(query, Qt::CaseInsensitive))
            continue;
        out.append(n);
    }
    std::stable_sort(out.begin(), out.end(), [](const QuickNote& a, const QuickNote& b) {
        return a.modifiedAt.value_or(a.createdAt) > b.modifiedAt.value_or(b.createdAt);
    });
    return out;
}

std::optional<QuickNote> NotesWorkspace::selected(const QList<QuickNote>& notes, const std::optional<QUuid>& id,
                                                  bool deleted)
{
    if (!id)
        return std::nullopt;
    for (const QuickNote& n : notes)
        if (n.id == *id)
            return n.deletedAt.has_value() == deleted ? std::optional<QuickNote>(n) : std::nullopt;
    return std::nullopt;
}

QDateTime NotesWorkspace::tomorrowMorning(const QDateTime& now)
{
    const QDateTime fallback = now.addSecs(86'400);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
    if (U_FAILURE(status) || !calendar)
        return fallback;
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setTime(UDate(fallback.toMSecsSinceEpoch()), status);
    calendar->set(UCAL_HOUR_OF_DAY, 9);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate at = calendar->getTime(status);
    if (U_FAILURE(status))
        return fallback;
    return QDateTime::fromMSecsSinceEpoch(qint64(at)).toLocalTime();
}

QDateTime NotesWorkspace::proposedReminder(const std::optional<QDateTime>& reminderAt, const QDateTime& now)
{
    const QDateTime earliest = now.addSecs(60);
    const QDateTime proposal = reminderAt.value_or(now.addSecs(3600));
    return proposal < earliest ? earliest : proposal;
}

void NotesWorkspace::refresh()
{
    QList<QVariantMap> rows;
    if (m_notes) {
        const std::optional<QUuid> sel = m_notes->selectedNoteID();
        for (const QuickNote& n : visible(m_notes->notes(), m_showDeleted, m_query))
            rows.append({{QStringLiteral("id"), idText(n.id)},
                         {QStringLiteral("noteId"), idText(n.id)},
                         {QStringLiteral("title"), quicknote::title(n)},
                         {QStringLiteral("date"), shortDate(n.modifiedAt.value_or(n.createdAt))},
                         {QStringLiteral("bell"), n.reminderAt.has_value()},
                         {QStringLiteral("selected"), sel == n.id}});
    }
    m_rows.update(rows);
    Q_EMIT selectionChanged();
    Q_EMIT dialogChanged();
}

void NotesWorkspace::setQuery(const QString& q)
{
    if (q == m_query)
        return;
    m_query = q;
    Q_EMIT queryChanged();
    refresh();
}

void NotesWorkspace::setShowDeleted(bool v)
{
    if (v == m_showDeleted)
        return;
    m_showDeleted = v;
    Q_EMIT showDeletedChanged();
}

QString NotesWorkspace::selectedID() const
{
    if (!m_notes)
        return {};
    const auto s = selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted);
    return s ? idText(s->id) : QString();
}

QString NotesWorkspace::selectedText() const
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    return s ? s->text : QString();
}

QString NotesWorkspace::selectedTitle() const
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    return s ? quicknote::title(*s) : QString();
}

bool NotesWorkspace::selectedHasReminder() const
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    return s && s->reminderAt;
}

bool NotesWorkspace::selectedDelivered() const
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    return s && s->reminderDeliveredAt;
}

QDateTime NotesWorkspace::selectedReminderAt() const
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    return s && s->reminderAt ? *s->reminderAt : QDateTime();
}

QString NotesWorkspace::pendingDeletionTitle() const
{
    if (!m_notes || !m_pendingDeletion)
        return {};
    for (const QuickNote& n : m_notes->notes())
        if (n.id == *m_pendingDeletion)
            return quicknote::title(n);
    return {};
}

QString NotesWorkspace::dialog() const
{
    if (!m_pendingDeletion && !m_showLink && !m_showReminder)
        return {};
    if (m_pendingDeletion && m_notes) {
        const auto& all = m_notes->notes();
        if (std::any_of(all.begin(), all.end(), [&](const QuickNote& n) { return n.id == *m_pendingDeletion; }))
            return QStringLiteral("deletion");
    }
    if (m_showLink)
        return QStringLiteral("link");
    if (m_showReminder && !selectedID().isEmpty())
        return QStringLiteral("reminder");
    return QStringLiteral("empty");
}

void NotesWorkspace::setReminderDate(const QDateTime& d)
{
    if (d == m_reminderDate)
        return;
    m_reminderDate = d;
    Q_EMIT reminderDateChanged();
}

void NotesWorkspace::setLinkAddress(const QString& a)
{
    if (a == m_linkAddress)
        return;
    m_linkAddress = a;
    Q_EMIT linkChanged();
}

void NotesWorkspace::appear()
{
    m_reminderDate = now().addSecs(3600);
    if (selectedID().isEmpty())
        selectFirst();
    // The notes are read after start-up; a tab opened before they arrive
    // opens the first of them, as it would have found them already there.
    m_selectWhenLoaded = selectedID().isEmpty() && m_notes && m_notes->notes().isEmpty();
}

void NotesWorkspace::disappear()
{
    m_selectWhenLoaded = false;
    if (m_notes)
        m_notes->flushPendingSave();
    Q_EMIT transientInteraction(false);
}

void NotesWorkspace::newNote()
{
    if (!m_notes)
        return;
    setShowDeleted(false);
    setQuery(QString());
    const QUuid id = m_notes->createNote(QString());
    m_createdID = storedform::uuidString(id);
    m_notes->setSelectedNoteID(id);
    refresh();
}

void NotesWorkspace::toggleTrash()
{
    setShowDeleted(!m_showDeleted);
    m_query.clear();
    Q_EMIT queryChanged();
    refresh();
    selectFirst();
}

void NotesWorkspace::select(const QString& id)
{
    if (m_notes)
        if (const auto u = storedform::parseUuid(id))
            m_notes->setSelectedNoteID(*u);
}

void NotesWorkspace::selectFirst()
{
    if (!m_notes)
        return;
    const QList<QuickNote> list = visible(m_notes->notes(), m_showDeleted, m_query);
    m_notes->setSelectedNoteID(list.isEmpty() ? std::nullopt : std::optional<QUuid>(list.first().id));
    refresh();
}

void NotesWorkspace::copyText()
{
    const QString id = selectedID();
    if (!id.isEmpty() && copyHook())
        copyHook()(selectedText());
}

void NotesWorkspace::retrySave()
{
    if (m_notes)
        m_notes->flushPendingSave();
}

void NotesWorkspace::openReminder()
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    if (!s)
        return;
    setReminderDate(proposedReminder(s->reminderAt, now()));
    m_showReminder = true;
    Q_EMIT transientInteraction(true);
    Q_EMIT dialogChanged();
}

void NotesWorkspace::openDeletion()
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    if (!s)
        return;
    m_pendingDeletion = s->id;
    Q_EMIT transientInteraction(true);
    Q_EMIT dialogChanged();
}

void NotesWorkspace::openLink(const QString& currentLink)
{
    if (selectedID().isEmpty() || m_showDeleted)
        return;
    m_linkAddress = currentLink;
    m_invalidLink = false;
    m_showLink = true;
    Q_EMIT linkChanged();
    Q_EMIT transientInteraction(true);
    Q_EMIT dialogChanged();
}

void NotesWorkspace::dismissDialog()
{
    m_showReminder = false;
    m_showLink = false;
    m_pendingDeletion.reset();
    Q_EMIT transientInteraction(false);
    Q_EMIT dialogChanged();
}

void NotesWorkspace::presetMinutes(int minutes)
{
    setReminderDate(now().addSecs(qint64(minutes) * 60));
}

void NotesWorkspace::presetTomorrow()
{
    setReminderDate(tomorrowMorning(now()));
}

bool NotesWorkspace::saveReminder()
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    if (!s)
        return false;
    if (m_reminderDate <= now())
        return false;
    m_notes->setNoteReminder(s->id, m_reminderDate);
    dismissDialog();
    return true;
}

void NotesWorkspace::removeReminder()
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    if (s)
        m_notes->setNoteReminder(s->id, std::nullopt);
    dismissDialog();
}

void NotesWorkspace::confirmDeletion()
{
    if (m_notes && m_pendingDeletion)
        for (const QuickNote& n : m_notes->notes())
            if (n.id == *m_pendingDeletion) {
                m_notes->deleteNote(n);
                break;
            }
    dismissDialog();
    selectFirst();
}

void NotesWorkspace::restoreSelected()
{
    const auto s = m_notes ? selected(m_notes->notes(), m_notes->selectedNoteID(), m_showDeleted) : std::nullopt;
    if (!s)
        return;
    m_notes->recoverNote(s->id);
    setShowDeleted(false);
    m_notes->setSelectedNoteID(s->id);
    refresh();
}

QString NotesWorkspace::checkedLink()
{
    const QString trimmed = m_linkAddress.trimmed();
    const bool ok = notedocument::linkURL(trimmed).has_value();
    if (m_invalidLink != !ok) {
        m_invalidLink = !ok;
        Q_EMIT linkChanged();
    }
    return ok ? trimmed : QString();
}

QString NotesWorkspace::shortDate(const QDateTime& d) const
{
    return QLocale().toString(d.toLocalTime().date(), QLocale::ShortFormat);
}

QString NotesWorkspace::reminderLine(const QDateTime& d) const
{
    const QLocale locale;
    const QDateTime local = d.toLocalTime();
    return QStringLiteral("%1 %2, %3")
        .arg(local.date().day())
        .arg(locale.monthName(local.date().month(), QLocale::ShortFormat))
        .arg(locale.toString(local.time(), locale.timeFormat(QLocale::ShortFormat).remove(QStringLiteral(":ss"))));
}

} // namespace tarvio
