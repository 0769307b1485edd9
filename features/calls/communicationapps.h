#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace tarvio {

struct RecordingClient;

// The calling applications the calls area looks at, by their canonical key.
namespace CommunicationApps {

// Key to display name; fixed.
const std::map<QString, QString>& names();
// The key that owns an identifier: the key itself (any case) or the key, a
// dot and more (an auxiliary process). Nothing for anything else.
std::optional<QString> owner(const QString& identifier);
std::optional<QString> owner(const std::optional<QString>& identifier);
// A process (flatpak id, else executable base name) or a desktop-entry id
// in the key's own form: the alias table first, then owner().
std::optional<QString> ownerOfLocal(const QString& identity);
// The desktop-entry ids and executables that stand for a key, the
// alias table's order, the key itself last.
QStringList localNames(const QString& key);
// The display name of a key, the key itself without one.
QString displayName(const QString& key);

} // namespace CommunicationApps

namespace CommunicationAudio {
// The keys whose applications record from a microphone now.
QSet<QString> activeInputApps(const std::vector<RecordingClient>& clients);
} // namespace CommunicationAudio

} // namespace tarvio
