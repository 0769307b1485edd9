#pragma once

#include "platform/screenrect.h"

#include <QList>
#include <QString>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>
#include <vector>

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
// English title ("Left half"), for the views to translate.
QString title(WindowSnapZone zone);
// The zone as fractions of a visible area, origin top left, y down.
struct UnitFrame {
    double x, y, width, height;
};
UnitFrame unitFrame(WindowSnapZone zone);

struct WindowSnapZoneGroup {
    QString title;
    QList<WindowSnapZone> zones;
};
// The four groups of the palette settings, every zone in exactly one.
const QList<WindowSnapZoneGroup>& windowSnapZoneGroups();

// The layout palette of one display: its tiles in order and the most tiles
// per row (0 automatic).
struct WindowSnapDisplay {
    static const QList<WindowSnapZone>& defaultZones(); // left, topLeft, full, topRight, right
    static const QList<qint64>& rowCounts();            // 0, 3, 4, 5, 6, 8

    QList<WindowSnapZone> zones = defaultZones();
    qint64 tilesPerRow = 0;

    bool operator==(const WindowSnapDisplay&) const = default;

    // All of `group` present: removes them; otherwise appends the missing
    // ones in group order.
    void toggleGroup(const QList<WindowSnapZone>& group);
};

using WindowSnapDisplayMap = std::map<QString, WindowSnapDisplay>;

// Unknown zone names and repeats are dropped, a tilesPerRow outside
// rowCounts becomes 0; a member of the wrong type throws SettingsDecodeError.
WindowSnapDisplay windowSnapDisplayFromJson(const nlohmann::json& j);
nlohmann::json toJson(const WindowSnapDisplay& display);

// The display's palette: its stored entry, else the default row.
WindowSnapDisplay windowSnapDisplayFor(const WindowSnapDisplayMap& displays, const QString& key);

// Palette grid for `count` zones (at least 1) on a screen `screenWidth`
// points wide.
struct PaletteGrid {
    int columns = 1;
    int rows = 1;
    bool operator==(const PaletteGrid&) const = default;
};
PaletteGrid paletteGrid(int count, qint64 tilesPerRow, double screenWidth);

// The palette panel hanging from the notch of a screen, and its tiles.
struct PaletteLayout {
    ScreenRect panel;
    double topInset = 0;
    int columns = 1;
    QList<std::pair<WindowSnapZone, ScreenRect>> tiles; // hit-test frames, in zone order
};
PaletteLayout paletteLayout(const QList<WindowSnapZone>& zones, qint64 tilesPerRow, const ScreenRect& screenFrame,
                            double notchWidth, double notchHeight);
// The hot area at the top centre of a screen where a dragged window opens
// the palette.
ScreenRect notchHotArea(const ScreenRect& screenFrame, double notchWidth, double notchHeight);
// The tile under `p`, if any.
std::optional<WindowSnapZone> zoneAt(const PaletteLayout& layout, double px, double py);

// The zone's rectangle on a visible frame, both in screen space (y up).
ScreenRect zoneRect(WindowSnapZone zone, const ScreenRect& visibleFrame);

namespace WindowSnapCoordinates {
// Screen space <-> top-left space of the primary display whose top edge
// is `top`; the same formula both ways.
ScreenRect flip(const ScreenRect& r, double top);
// The screen the rectangle overlaps most; ties and no overlap give the
// lower index. Nullopt without screens.
std::optional<int> screenIndex(const ScreenRect& r, const std::vector<ScreenRect>& screens);
bool approximatelyEqual(const ScreenRect& a, const ScreenRect& b, double tolerance);
} // namespace WindowSnapCoordinates

} // namespace tarvio
