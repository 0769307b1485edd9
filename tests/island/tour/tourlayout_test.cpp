// Where the guided cards go and how tall their body may be.
#include "island/tour/tourlayout.h"

#include <gtest/gtest.h>

using namespace tarvio::tour;

namespace {

struct CenterCase {
    const char* name;
    QSizeF overlay;
    double contentTop;
    QSizeF card;
    std::optional<QRectF> target;
    QPointF center;
};

class CardCenter : public testing::TestWithParam<CenterCase> {};

TEST_P(CardCenter, Center)
{
    const CenterCase& c = GetParam();
    const QPointF got = cardCenter(c.overlay, c.contentTop, c.card, c.target);
    EXPECT_DOUBLE_EQ(got.x(), c.center.x());
    EXPECT_DOUBLE_EQ(got.y(), c.center.y());
}

// Overlay 600 x 400, content top 42, card 340 x 200: x between 186 and 414,
// y between 150 and 288.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardCenter,
    testing::Values(
        CenterCase{"no_target_centred_between_bounds", {600, 400}, 42, {340, 200}, std::nullopt, {300, 219}},
        CenterCase{"target_elsewhere_bottom_right", {600, 400}, 42, {340, 200}, QRectF(10, 10, 20, 20), {414, 288}},
        CenterCase{"target_bottom_right_moves_bottom_left", {600, 400}, 42, {340, 200}, QRectF(540, 340, 40, 40),
                   {186, 288}},
        CenterCase{"target_bottom_left_stays_bottom_right", {600, 400}, 42, {340, 200}, QRectF(20, 340, 40, 40),
                   {414, 288}},
        CenterCase{"target_along_the_bottom_goes_top_right", {600, 400}, 42, {340, 200}, QRectF(0, 300, 600, 100),
                   {414, 150}},
        CenterCase{"target_bottom_and_right_goes_top_left", {600, 400}, 42, {340, 200},
                   QRectF(200, 150, 400, 250), {186, 150}},
        // Bottom left and top left cover the same: the earlier one stays.
        CenterCase{"tie_keeps_the_earlier_candidate", {600, 400}, 42, {340, 200}, QRectF(300, 50, 300, 350),
                   {186, 288}},
        CenterCase{"equal_overlap_everywhere_keeps_bottom_right", {600, 400}, 42, {340, 200},
                   QRectF(0, 0, 600, 400), {414, 288}},
        // Bounds that cross: the card is wider and taller than the room.
        CenterCase{"crossed_bounds_no_target", {300, 200}, 42, {340, 200}, std::nullopt, {150, 150}},
        CenterCase{"crossed_bounds_collapse_to_the_minimum", {300, 200}, 42, {340, 200}, QRectF(0, 0, 10, 10),
                   {186, 150}}),
    [](const testing::TestParamInfo<CenterCase>& i) { return std::string(i.param.name); });

TEST(CardSize, WidthHeightAndKeptHeight)
{
    const struct {
        const char* name;
        bool notes;
        double overlayWidth;
        double width;
    } widths[] = {{"tour", false, 640, 340}, {"release_notes", true, 640, 410},
                  {"narrow_tour", false, 360, 320}, {"narrow_notes", true, 420, 380}, {"no_room", false, 20, 1}};
    for (const auto& w : widths)
        EXPECT_DOUBLE_EQ(cardWidth(w.notes, w.overlayWidth), w.width) << w.name;

    EXPECT_DOUBLE_EQ(availableHeight(400, 42), 342);
    EXPECT_DOUBLE_EQ(availableHeight(50, 42), 1);
    EXPECT_DOUBLE_EQ(keptCardHeight(250, 0), 250) << "a report of 0 is ignored";
    EXPECT_DOUBLE_EQ(keptCardHeight(250, 180), 180);
}

TEST(Spotlight, HoleRingAndShade)
{
    const QRectF target(100, 20, 60, 30);
    EXPECT_EQ(hole(target), QRectF(94, 14, 72, 42));
    EXPECT_EQ(ring(target), QRectF(96, 16, 68, 38));
    // A collapsed target still gets a ring of at least 1 x 1 on its centre.
    EXPECT_EQ(ring(QRectF(50, 50, -20, -20)), QRectF(39.5, 39.5, 1, 1));

    EXPECT_EQ(shadePath({200, 100}, std::nullopt), QStringLiteral("M 0 0 H 200 V 100 H 0 Z"));
    const QString cut = shadePath({200, 100}, QRectF(10, 10, 100, 20));
    EXPECT_TRUE(cut.startsWith(QStringLiteral("M 0 0 H 200 V 100 H 0 Z M 20 10 H 100 A 10 10"))) << cut.toStdString();
}

TEST(OverlayLayout, ReleaseNotesNeverShowATargetAndTheCardIsLimited)
{
    const QRectF target(20, 10, 200, 30);
    const OverlayLayout tour = layoutOverlay({640, 300}, 42, false, 400, target);
    ASSERT_TRUE(tour.hole && tour.ring);
    EXPECT_EQ(*tour.hole, hole(target));
    EXPECT_DOUBLE_EQ(tour.maximumHeight, 242);
    EXPECT_DOUBLE_EQ(tour.cardHeight, 242) << "never taller than the room";

    const OverlayLayout notes = layoutOverlay({640, 300}, 42, true, 200, target);
    EXPECT_FALSE(notes.hole);
    EXPECT_FALSE(notes.ring);
    EXPECT_DOUBLE_EQ(notes.cardWidth, 410);
    EXPECT_DOUBLE_EQ(notes.cardCenter.x(), 320) << "centred as without a target";
}

TEST(CardContainer, MeasureLimitAndBody)
{
    EXPECT_EQ(initialMeasurements, (CardMeasurements{42, 120, 44}));
    EXPECT_DOUBLE_EQ(bodyHeight(400, initialMeasurements), 120) << "first layout before any measurement";

    // Only positive fields of a report replace the accumulated ones.
    EXPECT_EQ(merge({10, 20, 30}, {0, 25, -1}), (CardMeasurements{10, 25, 30}));
    // An empty part reports 0 and counts as 0.
    EXPECT_EQ(measure(50, 0, 40), (CardMeasurements{50, 0, 40}));

    const struct {
        const char* name;
        double maximumHeight;
        CardMeasurements measured;
        double body;
    } bodies[] = {{"short_body_gets_its_own_height", 400, {50, 80, 40}, 80},
                  {"tall_body_gets_the_limit", 300, {50, 400, 40}, 150},
                  {"no_room_leaves_one_point", 100, {50, 400, 40}, 1}};
    for (const auto& b : bodies) {
        EXPECT_DOUBLE_EQ(bodyHeight(b.maximumHeight, b.measured), b.body) << b.name;
        EXPECT_GE(bodyLimit(b.maximumHeight, b.measured), 1) << b.name;
    }
}

} // namespace
