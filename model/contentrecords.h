#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

// The stored image of an image clip. `key` is the SHA-256 of the bytes in
// lower-case hex and the stem of the stored file names.
struct ClipboardImageAsset {
    QString key;
    QString type;
    QString title;
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool operator==(const ClipboardImageAsset&) const = default;
};

// One entry of the clipboard history.
struct Clip {
    QUuid id;
    QString text;
    QDateTime createdAt;
    bool pinned = false;
    std::optional<ClipboardImageAsset> image;
    std::optional<QString> sourceBundleIdentifier;
    std::optional<QString> sourceName;

    // text, image title and source name that are present, one per line.
    QString searchableText() const;
    bool operator==(const Clip&) const = default;
};

// One file on the shelf; `path` is absolute, with links resolved.
struct ShelfItem {
    QUuid id;
    QString path;
    QDateTime addedAt;
    bool operator==(const ShelfItem&) const = default;
};

// The rich editor's document: its JSON node tree and its plain text.
struct NoteEditorDocument {
    QByteArray json;
    QString text;
    bool operator==(const NoteEditorDocument&) const = default;
};

// One quick note; `deletedAt` set means it is in the Trash.
struct QuickNote {
    QUuid id;
    QString text;
    QDateTime createdAt;
    std::optional<QByteArray> richText;
    std::optional<NoteEditorDocument> editorDocument;
    std::optional<QDateTime> modifiedAt;
    std::optional<QDateTime> reminderAt;
    std::optional<QDateTime> reminderDeliveredAt;
    std::optional<QDateTime> deletedAt;

    // Marks a due, undelivered reminder of a note outside the Trash as
    // delivered at `now`; false (and no change) otherwise.
    bool deliverReminder(const QDateTime& now);
    bool reminderDue(const QDateTime& now) const;
    // The non-empty lines of the text, split at every newline character.
    QStringList lines() const;
    // lines().first() without reading past it (a note can be megabytes).
    QString firstLine() const;
    bool operator==(const QuickNote&) const = default;
};

// The content file: every key is required when read. Dates are seconds
// since 2001, ids upper case (read in either case), bytes base64. Optional
// members are left out when absent, never written as null.
struct StoredData {
    QList<Clip> clips;
    QList<ShelfItem> shelf;
    QList<QuickNote> notes;
    bool operator==(const StoredData&) const = default;
};

void to_json(nlohmann::json& j, const ClipboardImageAsset& v);
void from_json(const nlohmann::json& j, ClipboardImageAsset& v);
void to_json(nlohmann::json& j, const Clip& v);
void from_json(const nlohmann::json& j, Clip& v);
void to_json(nlohmann::json& j, const ShelfItem& v);
void from_json(const nlohmann::json& j, ShelfItem& v);
void to_json(nlohmann::json& j, const NoteEditorDocument& v);
void from_json(const nlohmann::json& j, NoteEditorDocument& v);
void to_json(nlohmann::json& j, const QuickNote& v);
void from_json(const nlohmann::json& j, QuickNote& v);
void to_json(nlohmann::json& j, const StoredData& v);
void from_json(const nlohmann::json& j, StoredData& v);

// The content file's text, byte for byte what nlohmann::json(v).dump()
// gives (keys in sorted order, no spaces), written straight from the
// records without building a document first.
QByteArray encodeStoredData(const StoredData& v);
// The same into `out`, whose room is kept for the next encoding.
void encodeStoredData(const StoredData& v, QByteArray& out);

// The notes outside the Trash, last changed first (stable).
QList<QuickNote> activeNotes(const QList<QuickNote>& notes);
// Newest first (stable); applied after an image clip was captured.
void sortClipsNewestFirst(QList<Clip>& clips);

} // namespace tarvio
