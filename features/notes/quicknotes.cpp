#include "features/notes/quicknotes.h"
#include "features/notes/noteeditordocument.h"
#include "model/tarviosettings.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tarvio {


QuickNotes::QuickNotes(Clock& clock, IslandContext& island, Host host, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_host(std::move(host))
{
}

void QuickNotes::setNotes(QList<QuickNote> notes)
{
    if (notes == m_notes)
        return;
    m_notes = std::move(notes);
    Q_EMIT notesChanged();
}

void QuickNotes::setSelectedNoteID(std::optional<QUuid> id)
{
    if (id == m_selectedNoteID)
        return;
    m_selectedNoteID = id;
    Q_EMIT selectedNoteChanged();
}

QuickNotes::~QuickNotes() = default;

QString QuickNotes::language() const
{
    return m_island.settings().language;
}

QString QuickNotes::corruptDocumentMessage()
{
    return notedocument::corruptMessage();
}

QString QuickNotes::reminderDetail(const QuickNote& note)
{
    const QString first = note.firstLine();
    if (first.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, first);
    int count = 0;
    qsizetype end = 0;
    while (count < maximumDetailLength) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
        ++count;
    }
    return first.left(end);
}

void QuickNotes::saveNow()
{
    m_saveTask.cancel();
    m_island.save();
}

void QuickNotes::reconcile()
{
    if (m_host.reconcileReminders)
        m_host.reconcileReminders(m_notes);
}

QUuid QuickNotes::createNote(const QString& text)
{
    QuickNote note;
    note.id = QUuid::createUuid();
    note.text = text;
    note.createdAt = m_clock.now();
    QList<QuickNote> notes = m_notes;
    notes.prepend(note);
    setNotes(std::move(notes));
    saveNow();
    return note.id;
}

void QuickNotes::editNote(const QUuid& id, const NoteEditorDocument& document)
{
    QList<QuickNote> notes = m_notes;
    auto it = std::find_if(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == id && !n.deletedAt; });
    if (it == notes.end())
        return;
    if (!notedocument::valid(document)) {
        setNoteSaveError(corruptDocumentMessage());
        return;
    }
    it->text = document.text;
    it->editorDocument = document;
    it->richText.reset();
    it->modifiedAt = m_clock.now();
    setNotes(std::move(notes));
    m_saveTask.start(m_clock, saveDelay, [this] {
        m_island.save();
        const QList<QuickNote> current = m_notes;
        if (std::any_of(current.begin(), current.end(),
                        [](const QuickNote& n) { return n.reminderAt && !n.reminderDeliveredAt; }))
            reconcile();
    });
}

void QuickNotes::deleteNote(const QuickNote& note)
{
    QList<QuickNote> notes = m_notes;
    auto it = std::find_if(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == note.id; });
    if (it == notes.end())
        return;
    const QDateTime now = m_clock.now();
    it->deletedAt = now;
    it->modifiedAt = now;
    setNotes(std::move(notes));
    saveNow();
    reconcile();
}

void QuickNotes::recoverNote(const QUuid& id)
{
    QList<QuickNote> notes = m_notes;
    auto it = std::find_if(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == id; });
    if (it == notes.end())
        return;
    it->deletedAt.reset();
    it->modifiedAt = m_clock.now();
    setNotes(std::move(notes));
    saveNow();
    reconcile();
}

void QuickNotes::setNoteReminder(const QUuid& id, const std::optional<QDateTime>& date)
{
    const QDateTime now = m_clock.now();
    if (date && *date <= now)
        return;
    QList<QuickNote> notes = m_notes;
    auto it = std::find_if(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == id && !n.deletedAt; });
    if (it == notes.end())
        return;
    it->reminderAt = date;
    it->reminderDeliveredAt.reset();
    it->modifiedAt = now;
    setNotes(std::move(notes));
    saveNow();
    reconcile();
}

void QuickNotes::openNote(const QUuid& id)
{
    const QList<QuickNote> notes = m_notes;
    if (std::none_of(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == id && !n.deletedAt; }))
        return;
    setSelectedNoteID(id);
    m_island.openIslandTool(IslandTab::notes);
}

void QuickNotes::deliverNoteReminder(const QUuid& id, const QDateTime& at)
{
    QList<QuickNote> notes = m_notes;
    auto it = std::find_if(notes.begin(), notes.end(), [&](const QuickNote& n) { return n.id == id; });
    if (it == notes.end() || !it->deliverReminder(at))
        return;
    const QString detail = reminderDetail(*it);
    setNotes(std::move(notes));
    // The pending edit stays pending; this save writes it as well.
    m_island.save();

    IslandBanner banner;
    banner.title = QStringLiteral("Note reminder");
    banner.detail = detail;
    banner.symbol = QStringLiteral("note.text");
    banner.isNeutral = true;
    banner.primaryTitle = QStringLiteral("Open");
    std::weak_ptr<int> alive = m_life;
    banner.primaryAction = [this, alive, id] {
        if (!alive.expired())
            openNote(id);
    };
    m_island.showBanner(std::move(banner));
}

void QuickNotes::flushPendingSave()
{
    saveNow();
}

void QuickNotes::contentRead(bool, const StoredData&)
{
    if (m_host.reconcileReminders)
        m_host.reconcileReminders(m_notes);
}

void QuickNotes::restored()
{
    const QList<QuickNote> active = activeNotes(m_notes);
    setSelectedNoteID(active.isEmpty() ? std::nullopt : std::optional<QUuid>(active.first().id));
    if (m_host.reconcileReminders)
        m_host.reconcileReminders(m_notes);
}

void QuickNotes::setNoteSaveError(std::optional<QString> text)
{
    if (text == m_noteSaveError)
        return;
    m_noteSaveError = std::move(text);
    Q_EMIT noteSaveErrorChanged();
}

void QuickNotes::deliverDueReminders(const QDateTime& now)
{
    if (m_island.screenIsLocked())
        return;
    QList<QUuid> due;
    for (const QuickNote& note : m_notes)
        if (note.reminderDue(now))
            due.append(note.id);
    for (const QUuid& id : due)
        deliverNoteReminder(id, now);
}

} // namespace tarvio
