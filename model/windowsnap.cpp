#include "model/windowsnap.h"

#include "model/settingscoding.h"

#include <array>

namespace tarvio {

namespace {

constexpr std::array<const char*, 20> kZoneRaw{
    "left",        "right",         "top",          "bottom",         "full",
    "topLeft",     "topRight",      "bottomLeft",   "bottomRight",    "leftThird",
    "centerThird", "rightThird",    "leftTwoThirds", "rightTwoThirds", "firstQuarter",
    "secondQuarter", "thirdQuarter", "fourthQuarter", "leftThreeQuarters", "rightThreeQuarters",
};

} // namespace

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
