#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

namespace tarvio {

// Why a JSON file could not be read or written. `description()` is the
// English text to show (through the localizer); `detail` carries the path
// and the system's reason for the log or a details line.
struct ArchiveError {
    enum class Kind {
        Unreadable,  // the file exists but could not be read
        Undecodable, // the bytes are not a document of the expected shape
        Unencodable, // the value could not be turned into JSON
        Unwritable,  // the file could not be replaced
    };
    Kind kind = Kind::Unreadable;
    QString detail;

    QString description() const;
    bool operator==(const ArchiveError&) const = default;
};

namespace archive {

struct Missing {};
// Reads the whole file: Missing only when nothing exists at the path.
std::variant<Missing, QByteArray, ArchiveError> readFile(const QString& path);
// Atomic replace, mode 0600; creates no folders; a short write fails.
std::optional<ArchiveError> writeFile(const QString& path, const QByteArray& bytes);

} // namespace archive

} // namespace tarvio
