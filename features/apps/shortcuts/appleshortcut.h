#pragma once

#include "features/apps/childcommand.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace tarvio {

// One shortcut as the shortcuts tool lists it.
struct AppleShortcut {
    QUuid id;
    QString name;
    bool operator==(const AppleShortcut&) const = default;
};

enum class AppleShortcutErrorKind { failed, unavailable, invalidList, timeout, outputLimit, permission };

struct AppleShortcutError {
    AppleShortcutErrorKind kind = AppleShortcutErrorKind::failed;
    QString message; // `failed`: the tool's words; else empty
    // The English text the views translate.
    QString description() const;
};

// The shortcuts tool's two command lines, its caps and the reading of its
// list; the tool is started by `runChildCommand`.
namespace AppleShortcutCommand {

inline constexpr std::size_t outputCap = 2'000'000;
inline constexpr std::size_t errorCap = 65'536;
inline constexpr int longestMessage = 500;
inline constexpr int longestName = 500;
inline constexpr int mostShortcuts = 5000;

ChildCommand command(const QString& executable, const QStringList& arguments, double timeout, bool captureOutput);

// The output of a finished run, an error, or nothing for a cancelled run.
struct Result {
    std::optional<QString> output;
    std::optional<AppleShortcutError> error;
    bool cancelled = false;
};
Result interpret(const ChildOutcome& outcome);

// Fails the whole list with `invalidList` on any bad line.
std::optional<QList<AppleShortcut>> parseList(const QString& output);

} // namespace AppleShortcutCommand
} // namespace tarvio
