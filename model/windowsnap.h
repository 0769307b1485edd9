#pragma once

#include <QList>
#include <QString>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace tarvio {

enum class WindowSnapZone {
    left,
    right,
    top,
    bottom,
    full,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    leftThird,
    centerThird,
    rightThird,
    leftTwoThirds,
    rightTwoThirds,
    firstQuarter,
    secondQuarter,
    thirdQuarter,
    fourthQuarter,
    leftThreeQuarters,
    rightThreeQuarters,
};

const QList<WindowSnapZone>& allWindowSnapZones();
QString rawValue(WindowSnapZone zone);
std::optional<WindowSnapZone> windowSnapZoneFromRawValue(const QString& raw);

// The layout palette of one display: its tiles in order and the most tiles
// per row (0 automatic).
struct WindowSnapDisplay {
    static const QList<WindowSnapZone>& defaultZones(); // left, topLeft, full, topRight, right
    static const QList<qint64>& rowCounts();            // 0, 3, 4, 5, 6, 8

    QList<WindowSnapZone> zones = defaultZones();
    qint64 tilesPerRow = 0;

    bool operator==(const WindowSnapDisplay&) const = default;
};

using WindowSnapDisplayMap = std::map<QString, WindowSnapDisplay>;

// Unknown zone names and repeats are dropped, a tilesPerRow outside
// rowCounts becomes 0; a member of the wrong type throws SettingsDecodeError.
WindowSnapDisplay windowSnapDisplayFromJson(const nlohmann::json& j);
nlohmann::json toJson(const WindowSnapDisplay& display);

} // namespace tarvio
