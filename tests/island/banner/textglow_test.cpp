// The greeting's glow, blurred on the CPU as the GPU's two-layer blur made it.
#include "island/banner/textglow.h"

#include <gtest/gtest.h>

using tarvio::blurAlpha;
using tarvio::whiteTextOverGlow;

namespace {

int at(const QByteArray& a, int width, int x, int y) { return static_cast<unsigned char>(a[y * width + x]); }

} // namespace

TEST(TextGlow, ADotSpreadsEvenlyWithinItsRadiusAndNoFurther)
{
    constexpr int size = 25, c = 12, radius = 5;
    QByteArray dot(size * size, '\0');
    dot[c * size + c] = char(255);
    const QByteArray out = blurAlpha(dot, size, size, radius);
    ASSERT_EQ(out.size(), dot.size());
    int peak = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int v = at(out, size, x, y);
            peak = std::max(peak, v);
            EXPECT_EQ(v, at(out, size, size - 1 - x, y)) << x << "," << y;
            EXPECT_EQ(v, at(out, size, y, x)) << x << "," << y;
            if (std::abs(x - c) > radius || std::abs(y - c) > radius) {
                EXPECT_EQ(v, 0) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(peak, at(out, size, c, c));
    EXPECT_GT(at(out, size, c + 2, c), 0);
    EXPECT_LT(at(out, size, c + 2, c), at(out, size, c + 1, c));
}

TEST(TextGlow, AnEvenFieldKeepsItsLevelLiftedAndFadesAtItsEdge)
{
    // Each pass lifts by 1 / 0.98 and rounds to a byte; opaque stays opaque.
    struct Case {
        int level, inside;
    } const cases[] = {{0, 0}, {100, 104}, {200, 208}, {250, 255}, {255, 255}};
    constexpr int size = 30, radius = 4;
    for (const Case& k : cases) {
        const QByteArray out = blurAlpha(QByteArray(size * size, char(k.level)), size, size, radius);
        EXPECT_EQ(at(out, size, size / 2, size / 2), k.inside) << k.level;
        // Past the edge counts as clear.
        EXPECT_LE(at(out, size, 0, 0), at(out, size, radius, radius)) << k.level;
        if (k.level > 0) {
            EXPECT_LT(at(out, size, 0, size / 2), k.inside) << k.level;
        }
    }
}

TEST(TextGlow, AMaskOfTheWrongSizeGivesNothing)
{
    EXPECT_TRUE(blurAlpha(QByteArray(10, '\0'), 4, 4, 2).isEmpty());
    EXPECT_TRUE(blurAlpha(QByteArray(), 0, 0, 2).isEmpty());
}

TEST(TextGlow, TheTextStaysWhiteOverAGlowOfItsColourThatEndsAtTheRadius)
{
    constexpr int size = 24, radius = 4;
    QImage text(size, size, QImage::Format_Alpha8);
    text.fill(0);
    for (int y = 10; y < 14; ++y)
        for (int x = 10; x < 14; ++x)
            text.scanLine(y)[x] = 255;
    const QColor glow(255, 0, 0, 92);
    const QImage out = whiteTextOverGlow(text, glow, radius);
    ASSERT_EQ(out.size(), text.size());
    EXPECT_EQ(out.pixel(11, 11), qRgba(255, 255, 255, 255));
    // Premultiplied: full red at the glow's alpha.
    const QRgb near = out.pixel(15, 11);
    EXPECT_GT(qAlpha(near), 0);
    EXPECT_LE(qAlpha(near), glow.alpha());
    EXPECT_EQ(qRed(near), qAlpha(near));
    EXPECT_EQ(qGreen(near), 0);
    EXPECT_EQ(qBlue(near), 0);
    EXPECT_EQ(qAlpha(out.pixel(13 + radius + 1, 11)), 0);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
}
