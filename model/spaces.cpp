#include "model/spaces.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace tarvio {

namespace textrules {

qsizetype characterCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool hasControlCharacter(const QString& text)
{
    for (uint c : text.toUcs4()) {
        const auto cat = QChar::category(c);
        if (cat == QChar::Other_Control || cat == QChar::Other_Format)
            return true;
    }
    return false;
}

bool codePointLess(const QString& a, const QString& b)
{
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

} // namespace textrules

namespace SpaceNamePolicy {

std::optional<QString> clean(const QString& proposed)
{
    const QString trimmed = proposed.trimmed();
    if (textrules::characterCount(trimmed) > 64)
        return std::nullopt;
    if (textrules::hasControlCharacter(trimmed))
        return std::nullopt;
    return trimmed;
}

std::map<QString, QString> cleanMap(const std::map<QString, QString>& names)
{
    std::vector<std::pair<QString, QString>> entries(names.begin(), names.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& l, const auto& r) { return textrules::codePointLess(l.first, r.first); });
    std::map<QString, QString> out;
    for (const auto& [key, value] : entries) {
        if (out.size() >= 512)
            break;
        if (key.isEmpty() || textrules::characterCount(key) > 200 || textrules::hasControlCharacter(key))
            continue;
        auto name = clean(value);
        if (!name || name->isEmpty())
            continue;
        out[key] = *name;
    }
    return out;
}

} // namespace SpaceNamePolicy

std::optional<ManagedSpace> ManagedSpacesDisplay::current() const
{
    for (const ManagedSpace& space : spaces)
        if (space.id == currentID)
            return space;
    return std::nullopt;
}

std::optional<ManagedSpace> ManagedSpacesDisplay::neighbor(int offset) const
{
    for (int i = 0; i < spaces.size(); ++i) {
        if (spaces[i].id != currentID)
            continue;
        const qint64 j = qint64(i) + offset;
        if (j < 0 || j >= spaces.size())
            return std::nullopt;
        return spaces[j];
    }
    return std::nullopt;
}

namespace SpacesSnapshot {

namespace {

using nlohmann::json;

std::optional<std::uint64_t> number(const json& v)
{
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        return n == 0 ? std::nullopt : std::optional(n);
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        return n <= 0 ? std::nullopt : std::optional(std::uint64_t(n));
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Integral values within range, as their decimal text would read.
        if (!(d >= 1) || d >= 18446744073709551616.0 || std::trunc(d) != d)
            return std::nullopt;
        return std::uint64_t(d);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> identifier(const json& o)
{
    if (const auto it = o.find("ManagedSpaceID"); it != o.end())
        return number(*it);
    if (const auto it = o.find("id64"); it != o.end())
        return number(*it);
    return std::nullopt;
}

bool validIdentifier(const QString& text)
{
    return !text.isEmpty() && textrules::characterCount(text) <= 200 && !textrules::hasControlCharacter(text);
}

QString text(const json& v) { return QString::fromStdString(v.get<std::string>()); }

} // namespace

std::optional<QList<ManagedSpacesDisplay>> decode(const json& displays)
{
    if (!displays.is_array() || displays.empty() || displays.size() > 32)
        return std::nullopt;
    std::set<QString> seenDisplays;
    std::map<std::uint64_t, int> desktopNumbers;
    QList<ManagedSpacesDisplay> out;
    for (const json& d : displays) {
        if (!d.is_object())
            return std::nullopt;
        const auto idIt = d.find("Display Identifier");
        if (idIt == d.end() || !idIt->is_string())
            return std::nullopt;
        const QString displayID = text(*idIt);
        if (!validIdentifier(displayID) || !seenDisplays.insert(displayID).second)
            return std::nullopt;
        const auto spacesIt = d.find("Spaces");
        if (spacesIt == d.end() || !spacesIt->is_array() || spacesIt->empty() || spacesIt->size() > 128)
            return std::nullopt;
        const auto currentIt = d.find("Current Space");
        if (currentIt == d.end() || !currentIt->is_object())
            return std::nullopt;
        const auto currentID = identifier(*currentIt);
        if (!currentID)
            return std::nullopt;
        std::set<std::uint64_t> seenSpaces;
        int desktops = 0;
        ManagedSpacesDisplay display;
        display.id = displayID;
        display.currentID = *currentID;
        for (const json& s : *spacesIt) {
            if (!s.is_object())
                return std::nullopt;
            const auto id = identifier(s);
            if (!id || !seenSpaces.insert(*id).second)
                return std::nullopt;
            const auto typeIt = s.find("type");
            if (typeIt == s.end() || !typeIt->is_number())
                return std::nullopt;
            const double type = typeIt->get<double>();
            if (type == 2)
                continue;
            ManagedSpace space;
            space.id = *id;
            space.kind = type == 0 ? ManagedSpace::Kind::desktop
                         : type == 4 ? ManagedSpace::Kind::fullscreen
                                     : ManagedSpace::Kind::unknown;
            if (const auto u = s.find("uuid"); u != s.end() && u->is_string())
                space.uuid = text(*u);
            if (!space.uuid.isEmpty() &&
                (textrules::characterCount(space.uuid) > 200 || textrules::hasControlCharacter(space.uuid)))
                return std::nullopt;
            int n = 0;
            if (space.kind == ManagedSpace::Kind::desktop) {
                n = ++desktops;
                const auto [it, inserted] = desktopNumbers.emplace(*id, int(desktopNumbers.size()) + 1);
                space.desktopNumber = it->second;
            }
            if (!space.uuid.isEmpty())
                space.identity = space.uuid;
            else if (space.kind == ManagedSpace::Kind::desktop)
                space.identity = displayID + QStringLiteral(":desktop:") + QString::number(n);
            else
                space.identity = QStringLiteral("session:") + displayID + QLatin1Char(':') + QString::number(*id);
            space.position = int(display.spaces.size()) + 1;
            display.spaces.append(space);
        }
        if (!display.current())
            return std::nullopt;
        out.append(display);
    }
    return out;
}

std::optional<ManagedSpacesDisplay> display(const QList<ManagedSpacesDisplay>& displays, const QString& key,
                                            bool sharedSpaces)
{
    for (const ManagedSpacesDisplay& d : displays)
        if (d.id.compare(key, Qt::CaseInsensitive) == 0)
            return d;
    if (sharedSpaces)
        for (const ManagedSpacesDisplay& d : displays)
            if (d.id == QLatin1String("Main"))
                return d;
    return std::nullopt;
}

} // namespace SpacesSnapshot

namespace SpaceNavigationPlan {

std::optional<int> nextOffset(const ManagedSpacesDisplay& display, std::uint64_t target)
{
    int i = -1, j = -1;
    for (int k = 0; k < display.spaces.size(); ++k) {
        if (i < 0 && display.spaces[k].id == display.currentID)
            i = k;
        if (j < 0 && display.spaces[k].id == target)
            j = k;
    }
    if (i < 0 || j < 0)
        return std::nullopt;
    return j == i ? 0 : (j > i ? 1 : -1);
}

} // namespace SpaceNavigationPlan

} // namespace tarvio
