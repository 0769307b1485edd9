#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

// One Space (a desktop) of a display.
struct ManagedSpace {
    enum class Kind { desktop, system, fullscreen, unknown };
    std::uint64_t id = 0;
    QString uuid;
    Kind kind = Kind::desktop;
    int position = 0;
    std::optional<int> desktopNumber;
    QString identity; // key of the user's name in the settings
    bool operator==(const ManagedSpace&) const = default;
};

struct ManagedSpacesDisplay {
    QString id;
    std::uint64_t currentID = 0;
    QList<ManagedSpace> spaces;
    std::optional<ManagedSpace> current() const;
    // The Space `offset` places from the current one in display order.
    std::optional<ManagedSpace> neighbor(int offset) const;
    bool operator==(const ManagedSpacesDisplay&) const = default;
};

namespace SpacesSnapshot {
// The window manager's list of displays and their Spaces, checked
// strictly: any irregularity rejects the whole list (nullopt).
std::optional<QList<ManagedSpacesDisplay>> decode(const nlohmann::json& displays);
// The display with the key (ignoring case), else with shared Spaces the
// entry "Main".
std::optional<ManagedSpacesDisplay> display(const QList<ManagedSpacesDisplay>& displays, const QString& key,
                                            bool sharedSpaces);
} // namespace SpacesSnapshot

namespace SpaceNavigationPlan {
// -1, 0 or +1 towards the target; nullopt when either is not on the display.
std::optional<int> nextOffset(const ManagedSpacesDisplay& display, std::uint64_t target);
} // namespace SpaceNavigationPlan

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
