// The island's outline at chosen points: shoulders fused to the top edge,
// the limits of radius and shoulder, and the free rounded rectangle.
#include "ui/notchsilhouette.h"
#include "ui/silhouettepath.h"
#include "ui/stylerules.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvio;

namespace {

struct PointCase {
    const char* name;
    NotchSilhouette shape;
    double width;
    double height;
    QPointF point;
    bool inside;
};

class SilhouettePoints : public testing::TestWithParam<PointCase> {};

TEST_P(SilhouettePoints, ContainsExactlyTheOutline)
{
    const PointCase& c = GetParam();
    for (const QPainterPath& path : {c.shape.path(c.width, c.height), [&] {
             // The SVG the view draws describes the same outline.
             QPainterPath parsed;
             const QStringList parts = c.shape.svgPath(c.width, c.height).split(QLatin1Char(' '));
             for (int i = 0; i < parts.size();) {
                 const QString& p = parts[i];
                 const auto num = [&](int k) { return parts[i + k].mid(k == 0 ? 1 : 0).toDouble(); };
                 if (p.startsWith(QLatin1Char('M'))) {
                     parsed.moveTo(num(0), num(1));
                     i += 2;
                 } else if (p.startsWith(QLatin1Char('L'))) {
                     parsed.lineTo(num(0), num(1));
                     i += 2;
                 } else if (p.startsWith(QLatin1Char('C'))) {
                     parsed.cubicTo(num(0), num(1), num(2), num(3), num(4), num(5));
                     i += 6;
                 } else {
                     parsed.closeSubpath();
                     i += 1;
                 }
             }
             parsed.setFillRule(Qt::WindingFill);
             return parsed;
         }()}) {
        EXPECT_EQ(path.contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
    }
}

constexpr NotchSilhouette pill{12, true, 18, false};
constexpr NotchSilhouette eased{12, true, 18, true};
constexpr NotchSilhouette floating{12, false, 18, false};

INSTANTIATE_TEST_SUITE_P(
    Island, SilhouettePoints,
    testing::Values(
        // 200 × 40 hanging pill, shoulder 18, radius 12.
        PointCase{"bodyCentre", pill, 200, 40, {100, 20}, true},
        PointCase{"shoulderFlaresIntoTheTopEdge", pill, 200, 40, {8, 0.5}, true},
        PointCase{"belowTheLeftShoulderIsOutside", pill, 200, 40, {8, 20}, false},
        PointCase{"underTheShoulderCurveIsOutside", pill, 200, 40, {16, 14}, false},
        PointCase{"bottomLeftCornerCutAway", pill, 200, 40, {19, 39}, false},
        PointCase{"bottomEdgeInsideTheCorners", pill, 200, 40, {100, 39.5}, true},
        // A short rectangle: the radius is half the height.
        PointCase{"shortUsesHalfHeight", NotchSilhouette{30, true, 0, false}, 200, 20, {1.5, 19}, false},
        PointCase{"shortKeepsItsMiddle", NotchSilhouette{30, true, 0, false}, 200, 20, {10, 10}, true},
        // A shoulder wider than a quarter of the width is a quarter.
        PointCase{"shoulderLimited", NotchSilhouette{4, true, 60, false}, 100, 40, {26, 30}, true},
        PointCase{"shoulderLimitedOutside", NotchSilhouette{4, true, 60, false}, 100, 40, {24, 30}, false},
        // No shoulder: a straight top edge, the body reaches the sides.
        PointCase{"noShoulder", NotchSilhouette{12, true, 0, false}, 200, 40, {0.5, 5}, true},
        // Continuous corners: the body's top corners are squared, the
        // shoulder band is there, the bottom corners are rounded.
        PointCase{"easedTopCornerSquare", eased, 200, 40, {18.5, 1}, true},
        PointCase{"easedShoulderBand", eased, 200, 40, {8, 0.5}, true},
        PointCase{"easedBottomCornerCut", eased, 200, 40, {19, 39}, false},
        PointCase{"easedBody", eased, 200, 40, {100, 39.5}, true},
        // Detached: every corner rounded with the full radius, no shoulder.
        PointCase{"floatingTopCornerCut", floating, 200, 40, {0.8, 0.8}, false},
        PointCase{"floatingIgnoresShoulder", floating, 200, 40, {3, 20}, true},
        PointCase{"floatingBottomCornerCut", floating, 200, 40, {199.2, 39.2}, false}),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(Silhouette, AttachedOutlineStartsAtTheTopLeftAndRunsAlongTheTop)
{
    const QPainterPath p = pill.path(200, 40);
    ASSERT_GT(p.elementCount(), 2);
    EXPECT_EQ(QPointF(p.elementAt(0)), QPointF(0, 0));
    EXPECT_EQ(QPointF(p.elementAt(1)), QPointF(200, 0));
    EXPECT_EQ(p.boundingRect(), QRectF(0, 0, 200, 40));
}

TEST(Silhouette, ZeroShoulderCollapsesTheCurves)
{
    const QPainterPath p = NotchSilhouette{12, true, 0, false}.path(200, 40);
    // The sides run straight up to the top corners.
    for (double y : {0.5, 10.0, 27.0}) {
        EXPECT_TRUE(p.contains(QPointF(0.5, y))) << y;
        EXPECT_TRUE(p.contains(QPointF(199.5, y))) << y;
    }
    EXPECT_FALSE(p.contains(QPointF(0.5, 39.5))) << "the bottom corners stay round";
}

TEST(Silhouette, EmptyOrNotFiniteSizesGiveNoOutline)
{
    EXPECT_TRUE(pill.path(0, 40).isEmpty());
    EXPECT_TRUE(pill.path(200, std::numeric_limits<double>::quiet_NaN()).isEmpty());
    EXPECT_TRUE(pill.svgPath(-5, 10).isEmpty());
}

// Qt 6.4's path reader runs off the end of a path that is only blanks (it
// walked the heap during panel layout, where a view is briefly laid out at a
// negative height). Every path a shape gets, at any size, is empty or starts
// with its first command.
TEST(ShapePaths, AtEverySizeAreEmptyOrStartWithACommand)
{
    const SilhouettePath silhouette;
    for (const double w : {-23.0, -0.7, -0.3, 0.0, 0.3, 0.7, 1.0, 784.0})
        for (const double h : {-23.0, -0.7, 0.0, 0.7, 30.0}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            const QStringList paths = {style::ringPath(w, h, 12, 0.7), style::roundedRectPath(0, 0, w, h, 12),
                                       silhouette.path(w, h, 12, true, 6, true),
                                       silhouette.edge(w, h, 12, false, 0, false, 1.2)};
            for (const QString& path : paths)
                EXPECT_TRUE(path.isEmpty() || path.startsWith(QLatin1Char('M'))) << '"' << path.toStdString() << '"';
            if (w >= 1 && h >= 1)
                EXPECT_EQ(paths.front().count(QLatin1Char('M')), 2) << "the ring lost an edge";
        }
}

TEST(Silhouette, FloatingPillBecomesACapsuleWhenTheRadiusDoesNotFit)
{
    const QPainterPath p = NotchSilhouette{27, false, 0, false}.path(170, 34);
    EXPECT_TRUE(p.contains(QPointF(17, 1.5))) << "the cap's top at its centre";
    EXPECT_FALSE(p.contains(QPointF(2, 2)));
    EXPECT_TRUE(p.contains(QPointF(1, 17)));
}

} // namespace
