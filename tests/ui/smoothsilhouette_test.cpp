// SmoothSilhouette, the resting surface's smooth outline: hidden, it paints
// nothing however often its size changes (a surface in motion hides it and
// resizes it at every frame); shown again, it paints once at its new size.
#include "ui/silhouettepath.h"

#include <QPainter>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class CountingSilhouette : public SmoothSilhouette {
public:
    using SmoothSilhouette::SmoothSilhouette;
    void paint(QPainter* painter) override
    {
        ++paints;
        painted = QSizeF(width(), height());
        SmoothSilhouette::paint(painter);
    }
    int paints = 0;
    QSizeF painted;
};

class SmoothSilhouetteTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setColor(Qt::white);
        window.resize(240, 120);
        outline = new CountingSilhouette(window.contentItem());
        outline->setAttached(false);
        outline->setRadius(8);
        outline->setSize(QSizeF(200, 60));
    }
    // One frame of the window, drawn now.
    QImage frame() { return window.grabWindow(); }

    QQuickWindow window;
    CountingSilhouette* outline = nullptr;
};

TEST_F(SmoothSilhouetteTest, HiddenOutlinePaintsNothingWhileItsSizeChangesAndCatchesUpWhenShown)
{
    frame();
    ASSERT_EQ(outline->paints, 1);

    // when: hidden and resized at every frame
    outline->setVisible(false);
    for (int step = 1; step <= 5; ++step) {
        outline->setSize(QSizeF(200 + 6 * step, 60 + 10 * step));
        frame();
    }
    // then
    EXPECT_EQ(outline->paints, 1);

    // when
    outline->setVisible(true);
    const QImage shown = frame();
    // then: painted once, at the size it has now
    EXPECT_EQ(outline->paints, 2);
    EXPECT_EQ(outline->painted, QSizeF(230, 110));
    const qreal dpr = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(QPoint(int(215 * dpr), int(100 * dpr))), QColor(Qt::black));
}

TEST_F(SmoothSilhouetteTest, OutlineMadeHiddenPaintsFirstWhenShown)
{
    auto* late = new CountingSilhouette(window.contentItem());
    late->setVisible(false);
    late->setSize(QSizeF(100, 40));
    frame();
    late->setSize(QSizeF(120, 50));
    frame();
    EXPECT_EQ(late->paints, 0);

    // when
    late->setVisible(true);
    frame();
    // then
    EXPECT_EQ(late->paints, 1);
    EXPECT_EQ(late->painted, QSizeF(120, 50));
}

} // namespace
