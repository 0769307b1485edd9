#include "model/windowsnap.h"

#include "model/settingscoding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvio {

namespace {

constexpr std::array<const char*, 20> kZoneRaw{
    "left",        "right",         "top",          "bottom",         "full",
    "topLeft",     "topRight",      "bottomLeft",   "bottomRight",    "leftThird",
    "centerThird", "rightThird",    "leftTwoThirds", "rightTwoThirds", "firstQuarter",
    "secondQuarter", "thirdQuarter", "fourthQuarter", "leftThreeQuarters", "rightThreeQuarters",
};

struct ZoneInfo {
    const char* title;
    UnitFrame frame;
};

constexpr double kThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;

constexpr std::array<ZoneInfo, 20> kZoneInfo{{
    {"Left half", {0, 0, 0.5, 1}},
    {"Right half", {0.5, 0, 0.5, 1}},
    {"Top half", {0, 0, 1, 0.5}},
    {"Bottom half", {0, 0.5, 1, 0.5}},
    {"Fill screen", {0, 0, 1, 1}},
    {"Top left", {0, 0, 0.5, 0.5}},
    {"Top right", {0.5, 0, 0.5, 0.5}},
    {"Bottom left", {0, 0.5, 0.5, 0.5}},
    {"Bottom right", {0.5, 0.5, 0.5, 0.5}},
    {"Left third", {0, 0, kThird, 1}},
    {"Center third", {kThird, 0, kThird, 1}},
    {"Right third", {kTwoThirds, 0, kThird, 1}},
    {"Left two thirds", {0, 0, kTwoThirds, 1}},
    {"Right two thirds", {kThird, 0, kTwoThirds, 1}},
    {"First quarter", {0, 0, 0.25, 1}},
    {"Second quarter", {0.25, 0, 0.25, 1}},
    {"Third quarter", {0.5, 0, 0.25, 1}},
    {"Fourth quarter", {0.75, 0, 0.25, 1}},
    {"Left three quarters", {0, 0, 0.75, 1}},
    {"Right three quarters", {0.25, 0, 0.75, 1}},
}};

// Tiles are 48 points square on a 56-point pitch.
constexpr double kTile = 48;
constexpr double kPitch = 56;

} // namespace

QString title(WindowSnapZone zone) { return QString::fromLatin1(kZoneInfo[static_cast<size_t>(zone)].title); }

UnitFrame unitFrame(WindowSnapZone zone) { return kZoneInfo[static_cast<size_t>(zone)].frame; }

const QList<WindowSnapZoneGroup>& windowSnapZoneGroups()
{
    using Z = WindowSnapZone;
    static const QList<WindowSnapZoneGroup> groups = {
        {QStringLiteral("Halves & full"), {Z::left, Z::right, Z::top, Z::bottom, Z::full}},
        {QStringLiteral("Corners"), {Z::topLeft, Z::topRight, Z::bottomLeft, Z::bottomRight}},
        {QStringLiteral("Thirds"), {Z::leftThird, Z::centerThird, Z::rightThird, Z::leftTwoThirds, Z::rightTwoThirds}},
        {QStringLiteral("Vertical quarters"),
         {Z::firstQuarter, Z::secondQuarter, Z::thirdQuarter, Z::fourthQuarter, Z::leftThreeQuarters,
          Z::rightThreeQuarters}},
    };
    return groups;
}

void WindowSnapDisplay::toggleGroup(const QList<WindowSnapZone>& group)
{
    const bool all = std::all_of(group.begin(), group.end(), [this](WindowSnapZone z) { return zones.contains(z); });
    if (all) {
        zones.removeIf([&group](WindowSnapZone z) { return group.contains(z); });
        return;
    }
    for (WindowSnapZone z : group)
        if (!zones.contains(z))
            zones.append(z);
}

WindowSnapDisplay windowSnapDisplayFor(const WindowSnapDisplayMap& displays, const QString& key)
{
    const auto it = displays.find(key);
    return it == displays.end() ? WindowSnapDisplay{} : it->second;
}

PaletteGrid paletteGrid(int count, qint64 tilesPerRow, double screenWidth)
{
    const int n = std::max(count, 1);
    const double raw = std::trunc((screenWidth - 32) / kPitch);
    const int fit = raw < 1 || !std::isfinite(raw) ? 1 : int(std::min(raw, 1e6));
    const int columns = tilesPerRow > 0 ? int(std::min<qint64>(tilesPerRow, fit)) : std::min(n, fit);
    return {columns, (n + columns - 1) / columns};
}

PaletteLayout paletteLayout(const QList<WindowSnapZone>& zones, qint64 tilesPerRow, const ScreenRect& frame,
                            double notchWidth, double notchHeight)
{
    PaletteLayout out;
    const int n = int(zones.size());
    const PaletteGrid grid = paletteGrid(n, tilesPerRow, frame.width);
    const int c = grid.columns, r = grid.rows;
    out.columns = c;
    const double width = std::min(std::max(notchWidth + 68, c * kPitch + 24), frame.width - 32);
    out.topInset = std::max(notchHeight + 8, 16.0);
    const double height = r * kTile + (r - 1) * 8 + out.topInset + 16;
    out.panel = {frame.midX() - width / 2, frame.maxY() - height, width, height};
    for (int k = 0; k < n; ++k) {
        const int row = k / c, column = k % c;
        const int m = std::min(c, n - row * c);
        const double rowWidth = m * kPitch - 8;
        out.tiles.append({zones[k],
                          {out.panel.midX() - rowWidth / 2 + column * kPitch,
                           out.panel.maxY() - out.topInset - row * kPitch - kTile, kTile, kTile}});
    }
    return out;
}

ScreenRect notchHotArea(const ScreenRect& frame, double notchWidth, double notchHeight)
{
    const double width = std::max(notchWidth + 40, 260.0);
    const double height = std::max(notchHeight + 64, 84.0);
    return {frame.midX() - std::max(notchWidth / 2 + 20, 130.0), frame.maxY() - height, width, height};
}

std::optional<WindowSnapZone> zoneAt(const PaletteLayout& layout, double px, double py)
{
    for (const auto& [zone, rect] : layout.tiles)
        if (rect.contains(px, py))
            return zone;
    return std::nullopt;
}

ScreenRect zoneRect(WindowSnapZone zone, const ScreenRect& v)
{
    const UnitFrame u = unitFrame(zone);
    return {v.minX() + u.x * v.width, v.maxY() - (u.y + u.height) * v.height, u.width * v.width, u.height * v.height};
}

namespace WindowSnapCoordinates {

ScreenRect flip(const ScreenRect& r, double top) { return {r.x, top - (r.y + r.height), r.width, r.height}; }

namespace {
double overlap(const ScreenRect& a, const ScreenRect& b)
{
    const double w = std::max(0.0, std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()));
    const double h = std::max(0.0, std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()));
    return w * h;
}
} // namespace

std::optional<int> screenIndex(const ScreenRect& r, const std::vector<ScreenRect>& screens)
{
    if (screens.empty())
        return std::nullopt;
    int best = 0;
    for (int i = 1; i < int(screens.size()); ++i)
        if (overlap(r, screens[size_t(i)]) > overlap(r, screens[size_t(best)]))
            best = i;
    return best;
}

bool approximatelyEqual(const ScreenRect& a, const ScreenRect& b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

} // namespace WindowSnapCoordinates

const QList<WindowSnapZone>& allWindowSnapZones()
{
    static const QList<WindowSnapZone> all = [] {
        QList<WindowSnapZone> l;
        for (size_t i = 0; i < kZoneRaw.size(); ++i)
            l.append(static_cast<WindowSnapZone>(i));
        return l;
    }();
    return all;
}

QString rawValue(WindowSnapZone zone) { return QString::fromLatin1(kZoneRaw[static_cast<size_t>(zone)]); }

std::optional<WindowSnapZone> windowSnapZoneFromRawValue(const QString& raw)
{
    for (size_t i = 0; i < kZoneRaw.size(); ++i)
        if (raw == QLatin1String(kZoneRaw[i]))
            return static_cast<WindowSnapZone>(i);
    return std::nullopt;
}

const QList<WindowSnapZone>& WindowSnapDisplay::defaultZones()
{
    static const QList<WindowSnapZone> zones = {WindowSnapZone::left, WindowSnapZone::topLeft, WindowSnapZone::full,
                                                WindowSnapZone::topRight, WindowSnapZone::right};
    return zones;
}

const QList<qint64>& WindowSnapDisplay::rowCounts()
{
    static const QList<qint64> counts = {0, 3, 4, 5, 6, 8};
    return counts;
}

WindowSnapDisplay windowSnapDisplayFromJson(const nlohmann::json& j)
{
    coding::requireObject(j, "window snap display");
    WindowSnapDisplay d;
    if (const auto* zones = coding::member(j, "zones")) {
        d.zones.clear();
        for (const QString& name : coding::toStringList(*zones, "zones")) {
            auto zone = windowSnapZoneFromRawValue(name);
            if (zone && !d.zones.contains(*zone))
                d.zones.append(*zone);
        }
    }
    if (const auto* tiles = coding::member(j, "tilesPerRow")) {
        const qint64 n = coding::toInteger(*tiles, "tilesPerRow");
        d.tilesPerRow = WindowSnapDisplay::rowCounts().contains(n) ? n : 0;
    }
    return d;
}

nlohmann::json toJson(const WindowSnapDisplay& display)
{
    nlohmann::json zones = nlohmann::json::array();
    for (WindowSnapZone z : display.zones)
        zones.push_back(rawValue(z).toStdString());
    return {{"zones", zones}, {"tilesPerRow", static_cast<std::int64_t>(display.tilesPerRow)}};
}

} // namespace tarvio
