#pragma once

#include <QString>
#include <map>
#include <optional>

namespace tarvio {

// Rules for the custom names of Spaces kept in the settings.
namespace SpaceNamePolicy {

// Trimmed name (possibly empty), or nullopt when it is longer than 64
// characters or holds a control character.
std::optional<QString> clean(const QString& proposed);
// Entries with usable keys and names that clean to something, at most 512
// of them, those with the smallest keys.
std::map<QString, QString> cleanMap(const std::map<QString, QString>& names);

} // namespace SpaceNamePolicy

// Helpers shared by the name and display-key rules.
namespace textrules {
// Number of user-perceived characters (grapheme clusters).
qsizetype characterCount(const QString& text);
// True when a code point of the text is a control or format character.
bool hasControlCharacter(const QString& text);
// Plain code-point order, independent of the locale.
bool codePointLess(const QString& a, const QString& b);
} // namespace textrules

} // namespace tarvio
