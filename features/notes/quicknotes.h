#pragma once

#include "model/islandcontext.h"
#include "model/contentrecords.h"
#include "model/islandbanner.h"
#include "model/islandtab.h"
#include "platform/clock.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// Quick notes: create, edit with a delayed save, Trash, reminders and the
// reminder banner. The note list is the model's. Main thread only.
class QuickNotes {
public:
    struct Host {
        std::function<QList<QuickNote>()> notes;
        std::function<void(QList<QuickNote>)> setNotes;
        std::function<void(const QList<QuickNote>&)> reconcileReminders;
        std::function<void(std::optional<QString>)> setNoteSaveError;
        std::function<void(QUuid)> selectNote;
    };

    QuickNotes(Clock& clock, IslandContext& island, Host host);
    ~QuickNotes();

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
    // Quit: the pending edit is written now.
    void flushPendingSave();
    bool savePending() const { return m_saveTask.isActive(); }

    // Size limits and the node tree's shape: a "doc" object whose content
    // nodes are objects with a text "type".
    static bool validDocument(const NoteEditorDocument& document);
    // First non-empty line, cut to 100 user-perceived characters.
    static QString reminderDetail(const QuickNote& note);

private:
    void saveNow();
    void reconcile();

    Clock& m_clock;
    IslandContext& m_island;
    Host m_host;
    ClockTask m_saveTask;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace tarvio
