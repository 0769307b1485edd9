#pragma once

#include "model/contentrecords.h"
#include "model/tarviosettings.h"
#include "settings/pages/settingsbackupstores.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace tarvio {


// A backup document that does not fit the record; the message starts with
// the path of the value at fault ("notes[2].createdAt: ...").
class SettingsBackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One settings backup: the settings record, the content and the feature
// stores' preferences. Secrets never enter it. Dates are seconds since
// 2001, bytes base64, identifiers upper case. The stores' preferences are
// checked against their shapes and kept as their JSON, members the check
// does not know included, so a restore hands each store its own form.
struct TarvioSettingsBackup {
    static constexpr qint64 currentFormatVersion = 1;
    static constexpr int maxEmojiSkinTone = 5;

    qint64 formatVersion = currentFormatVersion;
    QDateTime createdAt;
    TarvioSettings settings;
    QList<Clip> clips;
    QList<ShelfItem> shelf;
    QList<QuickNote> notes;
    std::optional<nlohmann::json> weather;            // {cityOverride, temperatureUnit}
    std::optional<nlohmann::json> calendar;           // {systemSourceEnabled, excludedCalendarIDs}
    std::optional<nlohmann::json> quickSearch;        // {customEngines, selectedEngineID}
    std::optional<nlohmann::json> parlo;              // {script, speed, fontSize, opacity, mirrored}
    std::optional<nlohmann::json> clipboardLists;     // [{id, name, items}]
    std::optional<nlohmann::json> pinnedApplications; // [{id, path, bundleIdentifier?, bookmark?}]
    std::optional<nlohmann::json> todos;              // {tasks, deleted}
    std::optional<qint64> emojiSkinTone;
    std::optional<nlohmann::json> translation;        // {source, target}

    // The keys in coding order; the first six are required.
    static const QStringList& keys();

    // Required keys must hold a value of their type; a missing or null
    // optional key leaves the part absent, a malformed one fails the whole
    // document. Unknown keys are ignored. The version is not looked at:
    // refusing other versions is the importer's task. Throws
    // SettingsBackupError.
    static TarvioSettingsBackup fromJson(const nlohmann::json& document);
    // Absent parts are left out, never written as null. Throws
    // SettingsBackupError when a part cannot be encoded.
    nlohmann::json toJson() const;

    // The exporter's text: indented, keys sorted.
    QByteArray exported() const;
    // nullopt (and the reason in `error`) for bytes that are not a backup;
    // `notJson` tells text that is no JSON (or nests too deep) from a
    // document of the wrong shape.
    static std::optional<TarvioSettingsBackup> parse(const QByteArray& bytes, QString* error = nullptr,
                                                     bool* notJson = nullptr);

    bool operator==(const TarvioSettingsBackup&) const = default;
};

// Gathers a backup from the model's settings and content and the stores.
struct SettingsBackupExport {
    std::function<TarvioSettings()> settings;
    std::function<StoredData()> content;
    SettingsBackupStores stores;

    TarvioSettingsBackup gather(const QDateTime& now) const;
    // "Tarvio Backup 2026-12-14.json", the date taken in UTC.
    static QString proposedName(const QDateTime& now);
    // Writes the backup to `path` (mode 0600: it holds clipboard text and
    // notes), replacing a file there whole or not at all. An error text.
    std::optional<QString> write(const QString& path, const QDateTime& now) const;
};

// Puts a backup in place. Every check runs before the first write, so a
// refused backup changes nothing; past the checks, the parts are written in
// a fixed order, and a write that fails still stops the rest.
struct SettingsBackupImport {
    using RestoreContent =
        std::function<void(const TarvioSettings&, QList<Clip>, QList<ShelfItem>, QList<QuickNote>)>;
    static inline const QString skinToneKey = QStringLiteral("tarvio.emoji.skinTone");
    // A larger file is no backup of ours; it is refused before it is read.
    static constexpr qint64 maximumFileBytes = 256LL * 1024 * 1024;

    RestoreContent restoreContent; // the model's settings, clips, shelf and notes
    SettingsBackupStores stores;
    // Files an imported setting may point at live here; a path outside
    // them is dropped (a custom sound becomes its category's default).
    QString alertSoundsFolder;
    QString dataFolder;

    struct Outcome {
        bool imported = false;
        // English, to be translated in the imported settings' language,
        // except a reading or decoding error, shown as it comes.
        QString message;
        bool translatable = true;
        // When a write failed past the checks: the parts already written,
        // English names in the order they were written.
        QStringList applied;
    };

    Outcome importPath(const QString& path) const;
    Outcome importFile(const QByteArray& bytes) const;
    Outcome apply(const TarvioSettingsBackup& backup) const;

    // The settings as they are put in place: file paths that lead outside
    // the application's folders are dropped.
    static TarvioSettings sanitised(TarvioSettings settings, const QString& alertSoundsFolder,
                                    const QString& dataFolder);
};

} // namespace tarvio
