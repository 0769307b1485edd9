#pragma once

#include <QString>
#include <QStringList>
#include <variant>

namespace tarvio {

// Turns a stored sound choice into something to play, and imports custom
// sound files into the AlertSounds folder.
class AlertSoundCatalog {
public:
    AlertSoundCatalog() = delete;

    static constexpr auto customPrefix = "custom:";
    // Custom files above this size play as "none".
    static constexpr qint64 maximumCustomBytes = 5 * 1024 * 1024;

    // The names offered for the system sounds, in menu order.
    static const QStringList& systemSounds();

    struct Playable {
        enum class Kind { none, named, file };
        Kind kind = Kind::none;
        QString value; // the name, or the canonical path
        bool operator==(const Playable&) const = default;
    };
    // A custom file plays only when it is a regular file inside `folder`
    // (after resolving links) and not too big; anything else is "none".
    static Playable resolve(const QString& choice, const QString& folder);

    struct ImportError {
        QString message; // English, shown through the localizer
        QString detail;  // the path and the system's reason
    };
    // Copies the file into `folder` (created 0700) under a new upper-case
    // UUID name with the source's extension ("aiff" without one); returns
    // the "custom:" choice of the copy.
    static std::variant<QString, ImportError> copyCustomSound(const QString& sourcePath, const QString& folder);
};

} // namespace tarvio
