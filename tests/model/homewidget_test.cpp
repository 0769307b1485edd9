// The home widget catalogue, card sizes and their limits, and the grid's
// column count and first-fit placement.
#include "model/homewidget.h"
#include "model/homewidgetgrid.h"
#include "model/settingscoding.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using namespace tarvio;
using nlohmann::json;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(HomeWidgetCatalogue, RawValuesNameExactlyOneKind)
{
    ASSERT_EQ(allHomeWidgets().size(), 15);
    EXPECT_EQ(allHomeWidgets().first(), HomeWidget::media);
    EXPECT_EQ(allHomeWidgets().last(), HomeWidget::spaces);
    for (HomeWidget w : allHomeWidgets())
        EXPECT_EQ(homeWidgetFromRawValue(rawValue(w)), w) << rawValue(w).toStdString();
    for (const char* text : {"Media", "MEDIA", " media", "radio", ""})
        EXPECT_FALSE(homeWidgetFromRawValue(QString::fromLatin1(text))) << text;
    EXPECT_EQ(title(HomeWidget::calendar), QStringLiteral("Next"));
    EXPECT_EQ(symbolName(HomeWidget::tools), QStringLiteral("plus.forwardslash.minus"));
    EXPECT_EQ(colorName(HomeWidget::spaces), QStringLiteral("indigo"));
}

TEST(HomeWidgetSize, ConstrainedKeepsTheLimits)
{
    const struct {
        HomeWidget widget;
        HomeWidgetSize stored;
        qint64 maximumColumns;
        HomeWidgetSize shown;
    } cases[] = {
        {HomeWidget::media, {1, 1}, 3, {1, 2}},
        {HomeWidget::weather, {6, 9}, 3, {3, 4}},
        {HomeWidget::weather, {0, 0}, 3, {1, 1}},
        {HomeWidget::media, {0, 0}, 3, {1, 2}},
        {HomeWidget::notes, {-4, -1}, 2, {1, 1}},
        {HomeWidget::notes, {4, 4}, 1, {1, 4}},
        {HomeWidget::media, {2, 5}, 4, {2, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stored.constrained(c.widget, c.maximumColumns), c.shown)
            << rawValue(c.widget).toStdString() << " " << c.stored.columns << "x" << c.stored.rows;
}

TEST(HomeWidgetSize, JsonNeedsBothIntegerMembers)
{
    EXPECT_EQ(homeWidgetSizeFromJson(json{{"columns", 2}, {"rows", 1}}), (HomeWidgetSize{2, 1}));
    // No limits are applied when decoding.
    EXPECT_EQ(homeWidgetSizeFromJson(json{{"columns", 9}, {"rows", -3}}), (HomeWidgetSize{9, -3}));
    EXPECT_EQ(toJson(HomeWidgetSize{3, 2}), (json{{"columns", 3}, {"rows", 2}}));
    for (const json& bad : {json{{"columns", 2}}, json{{"rows", 1}}, json{{"columns", 2.5}, {"rows", 1}},
                            json{{"columns", "2"}, {"rows", 1}}, json::array({2, 1})})
        EXPECT_THROW(homeWidgetSizeFromJson(bad), SettingsDecodeError) << bad.dump();
}

TEST(SteppedWidgetSize, ClampsToTheGridAndTheRowLimits)
{
    const struct {
        HomeWidget widget;
        std::optional<HomeWidgetSize> stored;
        int columns;
        int rows;
        qint64 grid;
        HomeWidgetSize result;
    } cases[] = {
        {HomeWidget::notes, std::nullopt, 1, 0, 3, {2, 1}},
        {HomeWidget::notes, HomeWidgetSize{3, 1}, 1, 0, 3, {3, 1}},
        {HomeWidget::notes, HomeWidgetSize{1, 1}, -1, -1, 3, {1, 1}},
        {HomeWidget::media, std::nullopt, 0, -1, 3, {1, 2}},
        {HomeWidget::media, HomeWidgetSize{1, 4}, 0, 1, 3, {1, 4}},
        {HomeWidget::weather, HomeWidgetSize{4, 2}, 0, 0, 2, {2, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steppedWidgetSize(c.widget, c.stored, c.columns, c.rows, c.grid), c.result) << rawValue(c.widget).toStdString();
}


TEST(HomeWidgetGrid, ColumnCountFromWidthRequestAndCardWidth)
{
    const struct {
        double width;
        qint64 requested;
        double cardWidth;
        qint64 columns;
    } cases[] = {
        {584, 0, 260, 2}, {784, 0, 180, 4}, {784, 3, 180, 3}, {584, 4, 260, 3}, {370, 0, 180, 2},
        {369, 0, 180, 1}, {784, 0, 100, 4}, {784, 0, kNaN, 4}, {0, 0, 180, 1}, {-50, 2, 180, 1},
        {kNaN, 3, 180, 1}, {kInf, 0, 260, 4}, {kInf, 2, 260, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeWidgetGridGeometry::columnCount(c.width, c.requested, c.cardWidth), c.columns)
            << c.width << " " << c.requested << " " << c.cardWidth;
}

TEST(HomeWidgetGrid, FirstFitPlacements)
{
    const struct {
        const char* name;
        QList<HomeWidgetSize> sizes;
        qint64 columns;
        double width;
        double rowHeight;
        QList<QRectF> frames;
        double height;
    } cases[] = {
        {"wide card goes below", {{1, 1}, {2, 1}, {1, 1}}, 2, 410, 100,
         {{0, 0, 200, 100}, {0, 110, 410, 100}, {210, 0, 200, 100}}, 210},
        {"small cards fill beside the large one", {{2, 2}, {1, 1}, {1, 1}, {2, 1}}, 3, 620, 146,
         {{0, 0, 410, 302}, {420, 0, 200, 146}, {420, 156, 200, 146}, {0, 312, 410, 146}}, 458},
        {"wider than the grid spans it", {{4, 1}}, 2, 410, 100, {{0, 0, 410, 100}}, 100},
        {"three after a tall one fill two rows", {{1, 2}, {1, 1}, {1, 1}, {1, 1}}, 3, 620, 100,
         {{0, 0, 200, 210}, {210, 0, 200, 100}, {420, 0, 200, 100}, {210, 110, 200, 100}}, 210},
        {"sizes out of range are brought in", {{0, 0}, {-2, 9}}, 2, 410, 100,
         {{0, 0, 200, 100}, {210, 0, 200, 430}}, 430},
        {"no columns count as one", {{1, 1}, {1, 1}}, 0, 100, 50, {{0, 0, 100, 50}, {0, 60, 100, 50}}, 110},
        {"cells never narrower than a point", {{1, 1}, {1, 1}}, 3, 0, 10, {{0, 0, 1, 10}, {11, 0, 1, 10}}, 10},
        {"no cards", {}, 3, 620, 146, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = HomeWidgetGridGeometry::placements(c.sizes, c.columns, c.width, c.rowHeight, 10);
        EXPECT_EQ(p.frames, c.frames);
        EXPECT_DOUBLE_EQ(p.height, c.height);
        // Rows and the height never depend on the width.
        EXPECT_DOUBLE_EQ(HomeWidgetGridGeometry::placements(c.sizes, c.columns, 1, c.rowHeight, 10).height, c.height);
    }
}

} // namespace
