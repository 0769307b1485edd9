// The header's row as the panel shows it: trailing in its space, the
// popover anchors in the panel's coordinates, and a click and a long press
// on keep awake through the pointer.
#include "features/system/keepawakestate.h"
#include "features/tools/stopwatch.h"
#include "island/header/headerviewmodel.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QStyleHints>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

class HeaderActionsViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        model.updateSettings([](TarvioSettings& s) { s.reduceMotion = true; });
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        QmlInstance<HeaderViewModel>::set(&header);
            view.setResizeMode(QQuickView::SizeRootObjectToView);
        installUiKit(*view.engine(), kit);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/HeaderActions.qml")));
    }
    void TearDown() override { QmlInstance<HeaderViewModel>::set(nullptr); }

    // Repeater items hang off the row by their parent item only.
    static QQuickItem* find(QQuickItem* from, const QString& name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* hit = find(child, name))
                return hit;
        return nullptr;
    }
    QQuickItem* action(const QString& id) const { return find(view.rootObject(), QStringLiteral("headerAction-") + id); }
    QPoint centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeKeepAwake keepAwake;
    AppModel model{domains, clock, folder.paths(), [] {
                       AppModel::Services s;
                       return s;
                   }()};
    test::AreaModules areas{model, {.keepAwake = &keepAwake}};
    IslandRootModel root{model, areas.system, clock};
    HeaderViewModel header{model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), *root.panel(), clock, {}};
    UiKit kit{clock};
    QQuickView view;
};

TEST_F(HeaderActionsViewTest, RowSitsTrailingAndPublishesItsAnchors)
{
    ASSERT_TRUE(view.rootObject());
    view.resize(1000, 40);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QQuickItem* lock = action("lock");
    ASSERT_TRUE(lock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lock->mapToScene({lock->width(), 0}).x() > 999; }, 2000))
        << "the lock ends at the trailing edge";
    QQuickItem* awake = action("keepAwake");
    ASSERT_TRUE(awake);
    ASSERT_TRUE(QTest::qWaitFor([&] { return root.panel()->anchors().contains("caffeine"); }, 2000));
    const QRectF published = root.panel()->anchors().value("caffeine");
    EXPECT_EQ(published.topLeft(), awake->mapToScene({0, 0}));
    EXPECT_EQ(published.width(), 30);
    for (const char* id : {"statistics", "microphones", "volume"})
        EXPECT_TRUE(root.panel()->anchors().contains(id)) << id;
    EXPECT_FALSE(root.panel()->anchors().contains("battery")) << "no battery, no battery anchor";
}

TEST_F(HeaderActionsViewTest, KeepAwakeClickTogglesAndALongPressOpensThePopover)
{
    view.resize(1000, 40);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QQuickItem* awake = action("keepAwake");
    ASSERT_TRUE(awake);
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre(awake));
    EXPECT_TRUE(QTest::qWaitFor([&] { return model.isAwake(); }, 2000));
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre(action("keepAwake")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !model.isAwake(); }, 2000));

    // Under the pointer the action is widened; a press well after the last
    // click is no double click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return action("keepAwake")->width() == 144; }, 2000));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    const QPoint at = centre(action("keepAwake"));
    QTest::mousePress(&view, Qt::LeftButton, {}, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return root.panel()->showCaffeine(); }, 5000));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
    QTest::qWait(50);
    EXPECT_FALSE(model.isAwake()) << "the release that ends the long press does not toggle";
    EXPECT_FALSE(root.panel()->caffeineLongPress());
}

} // namespace
