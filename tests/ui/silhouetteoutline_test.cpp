// SilhouetteOutline, the outline's path for a Shape: a move changes the size,
// radius and shoulder one after the other, and the path is built once for
// all of them, in time for the frame that shows them.
#include "ui/silhouettepath.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

// Tarvio.Ui comes in as the static plugin kittext_test.cpp imports into this
// executable.

using namespace tarvio;

namespace {

class SilhouetteOutlineTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.setColor(Qt::white);
        window.resize(240, 120);
    }
    QImage frame() { return window.grabWindow(); }

    QQuickWindow window;
};

TEST_F(SilhouetteOutlineTest, BuildsThePathOncePerFrameForEveryInputChangedMeanwhile)
{
    auto* outline = new SilhouetteOutline;
    outline->setSize(QSizeF(200, 60));
    outline->setAttached(false);
    outline->setParentItem(window.contentItem());
    EXPECT_EQ(outline->path(), SilhouettePath{}.path(200, 60, 12, false, 0, false));
    int built = 0;
    QObject::connect(outline, &SilhouetteOutline::pathChanged, [&] { ++built; });
    frame();
    ASSERT_EQ(built, 0);

    // when: one frame of a move
    outline->setWidth(210);
    outline->setHeight(70);
    outline->setRadius(14);
    outline->setShoulder(3);
    // then: nothing built until the frame
    EXPECT_EQ(built, 0);
    frame();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(outline->path(), SilhouettePath{}.path(210, 70, 14, false, 3, false));

    // when: the band along the edge, then not needed
    outline->setEdge(2);
    frame();
    EXPECT_EQ(outline->path(), SilhouettePath{}.edge(210, 70, 14, false, 3, false, 2));
    outline->setNeeded(false);
    frame();
    EXPECT_TRUE(outline->path().isEmpty());
    EXPECT_EQ(built, 3);
}

TEST_F(SilhouetteOutlineTest, OutsideAWindowThePathFollowsAtOnce)
{
    SilhouetteOutline outline;
    outline.setSize(QSizeF(100, 40));
    outline.setRadius(8);
    EXPECT_EQ(outline.path(), SilhouettePath{}.path(100, 40, 8, true, 0, false));
}

TEST_F(SilhouetteOutlineTest, ShapeShowsTheNewOutlineInTheFrameOfTheChange)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Shapes\nimport Tarvio.Ui\n"
                      "Shape {\n"
                      "  width: 100; height: 40\n"
                      "  SilhouetteOutline { id: o; width: parent.width; height: parent.height; radius: 8;"
                      " attached: false }\n"
                      "  ShapePath { strokeColor: \"transparent\"; fillColor: \"black\"; PathSvg { path: o.path } }\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/silhouetteoutline_test.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* shape = qobject_cast<QQuickItem*>(object.get());
    shape->setParentItem(window.contentItem());
    QImage shown = frame();
    const qreal dpr = shown.devicePixelRatio();
    const auto at = [&](int x, int y) { return shown.pixelColor(QPoint(int(x * dpr), int(y * dpr))); };
    EXPECT_EQ(at(50, 20), QColor(Qt::black));
    EXPECT_EQ(at(150, 60), QColor(Qt::white));

    // when: both sides grow, each on its own, within one frame
    shape->setWidth(200);
    shape->setHeight(100);
    shown = frame();
    // then: the first frame after shows the shape at its new size
    EXPECT_EQ(at(150, 60), QColor(Qt::black));
    EXPECT_EQ(at(210, 60), QColor(Qt::white));
}

} // namespace
