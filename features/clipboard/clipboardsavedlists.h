#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace tarvio {

class Clock;

struct ClipboardSavedItem {
    QUuid id;
    QString text; // as saved, not trimmed
    QDateTime savedAt;
    bool operator==(const ClipboardSavedItem&) const = default;
};

struct ClipboardSavedList {
    QUuid id;
    QString name; // trimmed
    QList<ClipboardSavedItem> items; // newest first
    bool operator==(const ClipboardSavedList&) const = default;
};

// The named lists of saved texts, in "clipboard-lists.json". Every change
// is validated as a whole, written atomically and only then published.
// Main thread only; failures answer false and leave everything as it was.
class ClipboardSavedListStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY listsChanged)

public:
    static constexpr int maximumLists = 30;
    static constexpr int maximumNameCharacters = 60;
    static constexpr int maximumItems = 500;
    static constexpr qsizetype maximumItemBytes = 100'000;
    static constexpr qsizetype maximumTotalBytes = 20'000'000;
    // The largest file the lists can make: every byte escaped as \u00XX.
    static constexpr qint64 maximumFileBytes = 128 * 1024 * 1024;

    // Reads the file; never writes at start. A file that cannot be read,
    // decoded or validated counts as no lists and is set aside before the
    // first write, so it is never overwritten.
    ClipboardSavedListStore(QString storagePath, Clock& clock, QObject* parent = nullptr);

    const QList<ClipboardSavedList>& lists() const { return m_lists; }
    int count() const { return int(m_lists.size()); }
    QString storagePath() const { return m_path; }

    std::optional<QUuid> create(const QString& name);
    bool rename(const QUuid& listID, const QString& name);
    bool remove(const QUuid& listID);
    bool save(const QString& text, const QUuid& listID);
    bool removeItem(const QUuid& itemID, const QUuid& listID);
    bool commit(const QList<ClipboardSavedList>& lists);

    static bool valid(const QList<ClipboardSavedList>& lists);
    // Characters as the user sees them.
    static qsizetype graphemeCount(const QString& text);
    static QByteArray encode(const QList<ClipboardSavedList>& lists);
    static std::optional<QList<ClipboardSavedList>> decode(const QByteArray& bytes);

Q_SIGNALS:
    void listsChanged();

private:
    QString m_path;
    Clock& m_clock;
    QList<ClipboardSavedList> m_lists;
    bool m_damaged = false; // the file on disk is not ours to replace yet
};

} // namespace tarvio
