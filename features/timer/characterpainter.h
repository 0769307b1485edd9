#pragma once

#include "features/timer/companionmotion.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace tarvio::companion {

// The drawing routine a name reaches (exact, case-sensitive names; anything
// else draws Sorrel).
enum class Routine {
    sorrel, fennel, tulip, basil, saffron, thistle, cedar, clover, trio, marble, rowan, duo, panda, pumpkin,
    yarrow, birch
};
Routine routineFor(const QString& name);

// One design's colours by role.
struct Scheme {
    QColor body, second, face, foot, hand, iris;
};
Scheme schemeFor(const QString& name);

// Paints a drawn companion into the 120 x 140 box fitted and centred in
// `frame`, at time `t` (seconds since 2001-01-01 UTC).
void paintCharacter(QPainter& p, const QRectF& frame, const QString& name, double t, bool resting,
                    bool reducedMotion);

// The Pomodoro companion's built-in figure, designed for a 104 x 125 frame:
// the focus buddy, or the tea cup during a break.
void paintBuiltInFigure(QPainter& p, const QRectF& frame, bool isBreak, double t, bool reduceMotion);

// One frame of a drawn companion as an image (transparent background).
QImage characterImage(const QString& name, QSize size, double t, bool resting, bool reducedMotion);

} // namespace tarvio::companion
