#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace tarvio::tour {

// Where the guided cards go over the open panel, and how the card shares
// its height between header, body and footer. Overlay coordinates: origin
// top-left, y down.

// The card's centre: below the content top, inside margins of 16 at the
// sides, 8 under the top and 12 at the bottom; with a target, the first
// corner (bottom right, bottom left, top right, top left) that covers the
// least of it.
QPointF cardCenter(QSizeF overlay, double contentTop, QSizeF card, const std::optional<QRectF>& target);

double availableWidth(double overlayWidth);
double availableHeight(double overlayHeight, double contentTop);
// The release notes are wider than a tour step.
double cardWidth(bool releaseNotes, double overlayWidth);
// The hole in the shade: the target grown by 6 on every side.
QRectF hole(const QRectF& target);
// The ring around the target: 8 wider and taller, never below 1 x 1, on the
// target's centre.
QRectF ring(const QRectF& target);
// The shade as an SVG path: the whole overlay and, with a hole, a rounded
// rectangle (radius 14) over it, which the odd-even fill leaves clear.
QString shadePath(QSizeF overlay, const std::optional<QRectF>& hole);
// The height the card reported last; a report of 0 (not laid out yet) is
// not one.
double keptCardHeight(double previous, double reported);

inline constexpr double initialCardHeight = 250;

struct OverlayLayout {
    double cardWidth = 0;
    double cardHeight = 0;
    double maximumHeight = 0; // what the card may take
    QPointF cardCenter;
    std::optional<QRectF> hole;
    std::optional<QRectF> ring;
};

// Everything the overlay places, from its size, the card's last height and
// the step's target (none while the release notes show).
OverlayLayout layoutOverlay(QSizeF overlay, double contentTop, bool releaseNotes, double cardHeight,
                            const std::optional<QRectF>& target);

// The card's three parts as last measured.
struct CardMeasurements {
    double header = 0;
    double content = 0;
    double footer = 0;
    bool operator==(const CardMeasurements&) const = default;
};

// What the card assumes before it has measured anything.
inline constexpr CardMeasurements initialMeasurements{42, 120, 44};

// Each part reports only its own field; the others stay as they were.
CardMeasurements merge(const CardMeasurements& accumulated, const CardMeasurements& report);
// One pass of the three reports over an empty measurement: a part that
// reports nothing (0) counts as 0.
CardMeasurements measure(double header, double content, double footer);
// The most the body may take: what header, footer and the card's padding
// and spacing (60) leave, at least 1.
double bodyLimit(double maximumHeight, const CardMeasurements& measured);
// The body's scroll area: its own height up to the limit.
double bodyHeight(double maximumHeight, const CardMeasurements& measured);

} // namespace tarvio::tour
