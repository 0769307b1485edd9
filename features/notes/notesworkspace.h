#pragma once

#include "features/notes/quicknotes.h"
#include "model/keyedlistmodel.h"

#include <QObject>
#include <QPointer>

namespace tarvio {

// The notes tab's state: the listed notes (Trash or not, searched, newest
// change first), the selected note, the dialogs and their proposals. One per
// shown tab; the selection lives in QuickNotes.
class NotesWorkspace : public QObject {
    Q_OBJECT
    Q_PROPERTY(tarvio::QuickNotes* notes READ notes WRITE setNotes NOTIFY notesChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool showDeleted READ showDeleted NOTIFY showDeletedChanged)
    Q_PROPERTY(tarvio::KeyedListModelBase* rows READ rows CONSTANT)
    Q_PROPERTY(QString selectedID READ selectedID NOTIFY selectionChanged)
    // The note "New note" made last, whose editor takes the keyboard.
    Q_PROPERTY(QString createdID READ createdID NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedHasReminder READ selectedHasReminder NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedDelivered READ selectedDelivered NOTIFY selectionChanged)
    Q_PROPERTY(QDateTime selectedReminderAt READ selectedReminderAt NOTIFY selectionChanged)
    Q_PROPERTY(QString pendingDeletionTitle READ pendingDeletionTitle NOTIFY dialogChanged)
    Q_PROPERTY(QString dialog READ dialog NOTIFY dialogChanged)
    Q_PROPERTY(QDateTime reminderDate READ reminderDate WRITE setReminderDate NOTIFY reminderDateChanged)
    Q_PROPERTY(QString linkAddress READ linkAddress WRITE setLinkAddress NOTIFY linkChanged)
    Q_PROPERTY(bool invalidLink READ invalidLink NOTIFY linkChanged)

public:
    explicit NotesWorkspace(QObject* parent = nullptr);

    QuickNotes* notes() const { return m_notes; }
    void setNotes(QuickNotes* notes);
    QString query() const { return m_query; }
    void setQuery(const QString& q);
    bool showDeleted() const { return m_showDeleted; }
    KeyedListModelBase* rows() { return &m_rows; }
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    // Copies past the clipboard history; set once by the program.
    static void setCopyText(std::function<void(const QString&)> copy);

    // The listed notes and the shown one, as their Parts order them.
    static QList<QuickNote> visible(const QList<QuickNote>& notes, bool deleted, const QString& query);
    static std::optional<QuickNote> selected(const QList<QuickNote>& notes, const std::optional<QUuid>& id, bool deleted);
    // 09:00 of the day holding now + 1 day, local time; a skipped time moves
    // on to the next valid one.
    static QDateTime tomorrowMorning(const QDateTime& now);
    static QDateTime proposedReminder(const std::optional<QDateTime>& reminderAt, const QDateTime& now);
    static int dialogWidth(int workspaceWidth) { return std::min(workspaceWidth - 8, 350); }

    QString selectedID() const;
    QString createdID() const { return m_createdID; }
    QString selectedText() const;
    QString selectedTitle() const;
    bool selectedHasReminder() const;
    bool selectedDelivered() const;
    QDateTime selectedReminderAt() const;
    QString pendingDeletionTitle() const;
    // "", "deletion", "link", "reminder" or "empty" (a card without a subject).
    QString dialog() const;
    QDateTime reminderDate() const { return m_reminderDate; }
    void setReminderDate(const QDateTime& d);
    QString linkAddress() const { return m_linkAddress; }
    void setLinkAddress(const QString& a);
    bool invalidLink() const { return m_invalidLink; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void newNote();
    Q_INVOKABLE void toggleTrash();
    Q_INVOKABLE void select(const QString& id);
    Q_INVOKABLE void selectFirst();
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void retrySave();
    Q_INVOKABLE void openReminder();
    Q_INVOKABLE void openDeletion();
    Q_INVOKABLE void openLink(const QString& currentLink);
    Q_INVOKABLE void dismissDialog();
    Q_INVOKABLE void presetMinutes(int minutes);
    Q_INVOKABLE void presetTomorrow();
    // False (the dialog stays) when the date is no longer in the future.
    Q_INVOKABLE bool saveReminder();
    Q_INVOKABLE void removeReminder();
    Q_INVOKABLE void confirmDeletion();
    Q_INVOKABLE void restoreSelected();
    // The trimmed address, or "" when the link rule refuses it.
    Q_INVOKABLE QString checkedLink();
    Q_INVOKABLE QString shortDate(const QDateTime& d) const;
    Q_INVOKABLE QString reminderLine(const QDateTime& d) const;

Q_SIGNALS:
    void notesChanged();
    void queryChanged();
    void showDeletedChanged();
    void selectionChanged();
    void dialogChanged();
    void reminderDateChanged();
    void linkChanged();
    void transientInteraction(bool on);

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }
    void refresh();
    void setShowDeleted(bool v);

    QPointer<QuickNotes> m_notes;
    QString m_query;
    QString m_createdID;
    bool m_showDeleted = false;
    // Shown before the stored notes were read: the first to arrive opens.
    bool m_selectWhenLoaded = false;
    bool m_showReminder = false;
    bool m_showLink = false;
    std::optional<QUuid> m_pendingDeletion;
    QDateTime m_reminderDate;
    QString m_linkAddress;
    bool m_invalidLink = false;
    VariantRowListModel m_rows{{QStringLiteral("noteId"), QStringLiteral("title"), QStringLiteral("date"),
                         QStringLiteral("bell"), QStringLiteral("selected")}};
    std::function<QDateTime()> m_now;
};

// A plain text as an editor document: one paragraph per line.
NoteEditorDocument documentFromPlainText(const QString& text);

} // namespace tarvio
