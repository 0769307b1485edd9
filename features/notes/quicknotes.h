#pragma once

#include "model/islandcontext.h"
#include "model/contentrecords.h"
#include "model/contentsection.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "platform/clock.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// Quick notes: create, edit with a delayed save, Trash, reminders and the
// reminder banner. Owns the note list and the selected note. Main thread
// only.
class QuickNotes : public QObject, public ContentSection {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY notesChanged)
    Q_PROPERTY(QString selectedNote READ selectedNoteText NOTIFY selectedNoteChanged)
    Q_PROPERTY(QString noteSaveError READ noteSaveErrorText NOTIFY noteSaveErrorChanged)

public:
    struct Host {
        std::function<void(const QList<QuickNote>&)> reconcileReminders;
    };

    QuickNotes(Clock& clock, IslandContext& island, Host host, QObject* parent = nullptr);
    ~QuickNotes() override;

    const QList<QuickNote>& notes() const { return m_notes; }
    int count() const { return int(m_notes.size()); }
    void setNotes(QList<QuickNote> notes);
    const std::optional<QUuid>& selectedNoteID() const { return m_selectedNoteID; }
    QString selectedNoteText() const { return m_selectedNoteID ? m_selectedNoteID->toString(QUuid::WithoutBraces).toUpper() : QString(); }
    void setSelectedNoteID(std::optional<QUuid> id);
    // Text of the last content-file or editor error; cleared by a good save.
    const std::optional<QString>& noteSaveError() const { return m_noteSaveError; }
    QString noteSaveErrorText() const { return m_noteSaveError.value_or(QString()); }
    void setNoteSaveError(std::optional<QString> text);

    // The notes in the content file; its read and write errors show as
    // the notes' save error.
    void putRecords(StoredData& data) const override { data.notes = m_notes; }
    void takeRecords(const StoredData& data) override { setNotes(data.notes); }
    void contentRead(bool late, const StoredData& added) override;
    // A restored backup opens on its first active note.
    void restored() override;
    void saveErrorChanged(std::optional<QString> error) override { setNoteSaveError(std::move(error)); }

    // The settings' language, for the editor page's locale.
    QString language() const;

    static constexpr double saveDelay = 0.35;
    static constexpr qsizetype maximumDocumentJsonBytes = 1024 * 1024;
    static constexpr qsizetype maximumDocumentTextLength = 100'000;
    static constexpr int maximumDetailLength = 100;
    // Shown when an editor document is refused.
    static QString corruptDocumentMessage();

    QUuid createNote(const QString& text);
    void editNote(const QUuid& id, const NoteEditorDocument& document);
    void deleteNote(const QuickNote& note);
    void recoverNote(const QUuid& id);
    void setNoteReminder(const QUuid& id, const std::optional<QDateTime>& date);
    void openNote(const QUuid& id);
    void deliverNoteReminder(const QUuid& id, const QDateTime& at);
    // The tick: every due reminder, unless the screen is locked (they come
    // on the first tick after).
    void deliverDueReminders(const QDateTime& now);
    // Quit: the pending edit is written now.
    void flushPendingSave();
    bool savePending() const { return m_saveTask.isActive(); }

    // First non-empty line, cut to 100 user-perceived characters.
    static QString reminderDetail(const QuickNote& note);

Q_SIGNALS:
    void notesChanged();
    void selectedNoteChanged();
    void noteSaveErrorChanged();

private:
    void saveNow();
    void reconcile();

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    ClockTask m_saveTask;
    QList<QuickNote> m_notes;
    std::optional<QUuid> m_selectedNoteID;
    std::optional<QString> m_noteSaveError;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
