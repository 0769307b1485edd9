// The permission guide on the island's surface, clicked as a user would:
// it takes the island's place while onboarding is open, its header sits
// under the notch, and each button does what it says.
// TARVIO_SHOTS_DIR=<folder> saves both states as PNGs.
#include "island/guide/permissionguide.h"
#include "island/state/onboarding.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

class PermissionGuideViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        ScreenInfo screen;
        screen.frame = {0, 0, 1512, 982};
        model.setNotchGeometry(NotchGeometry(screen));
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        QmlInstance<PermissionGuide>::set(&guide);
    }
    void TearDown() override
    {
        view.reset();
        QmlInstance<PermissionGuide>::set(nullptr);
        QmlInstance<IslandRootModel>::set(nullptr);
    }

    // The island window at the size it has while the guide is open.
    void show(const QString& placement)
    {
        model.updateSettings([&](TarvioSettings& s) { s.placement = placement; });
        model.onboarding().beginPermissionGuide();
        const bool attached = model.isAttachedToEdge();
        const QSize size = attached ? QSize(967, 292) : QSize(820, 256);
        view = std::make_unique<QQuickView>();
        installUiKit(*view->engine(), kit);
        view->setColor(QColor(0x7a, 0x9c, 0xc6));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/IslandRoot.qml")));
        ASSERT_TRUE(view->rootObject()) << "the root did not load";
        view->resize(size);
        view->rootObject()->setProperty("surfaceRect", QRectF(QPointF(0, 0), QSizeF(size)));
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    QQuickItem* find(const char* name) const
    {
        const auto items = view->rootObject()->findChildren<QQuickItem*>(QString::fromLatin1(name));
        for (QQuickItem* item : items)
            if (item->isVisible())
                return item;
        return nullptr;
    }
    QQuickItem* waitFor(const char* name) const
    {
        QQuickItem* item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, 3000))
            return nullptr;
        return item;
    }
    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void shoot(const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        view->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    FakePermissions permissions;
    FakeSettingsPanes panes;
    PermissionGuide guide{model, &permissions, &panes, clock};
    UiKit kit{clock};
    test::AreaModules areas{model};
    IslandRootModel root{model, areas.system, clock};
    std::unique_ptr<QQuickView> view;
};

TEST_F(PermissionGuideViewTest, HeaderStartsBelowTheNotchOrTheFloatingTop)
{
    for (const auto& [placement, top] : {std::pair{"edge", 35.0}, std::pair{"floating", 12.0}}) {
        SCOPED_TRACE(placement);
        show(QString::fromLatin1(placement));
        QQuickItem* header = waitFor("guideHeader");
        ASSERT_TRUE(header) << "the island shows no permission guide";
        EXPECT_DOUBLE_EQ(header->mapToItem(find("permissionGuide"), QPointF()).y(), top);
        model.onboarding().deferPermissionGuide();
        view.reset();
    }
}

TEST_F(PermissionGuideViewTest, BothLaterButtonsDeferTheGuide)
{
    for (const char* button : {"guideHeaderLater", "guideRowLater"}) {
        SCOPED_TRACE(button);
        model.defaults().remove(QString::fromLatin1(Onboarding::permissionGuideVersionKey));
        show(QStringLiteral("edge"));
        QQuickItem* later = waitFor(button);
        ASSERT_TRUE(later);
        click(later);
        EXPECT_FALSE(model.onboardingOpen()) << "the click did not reach the button";
        EXPECT_EQ(model.onboarding().answeredPermissionGuideVersion(), Onboarding::permissionGuideVersion);
        EXPECT_FALSE(model.defaults().boolValue(QString::fromLatin1(Onboarding::permissionGuideSeenKey)));
        view.reset();
    }
}

TEST_F(PermissionGuideViewTest, GrantTurnsTheCardAndContinueFinishes)
{
    show(QStringLiteral("edge"));
    QQuickItem* primary = waitFor("guidePrimary");
    ASSERT_TRUE(primary);
    EXPECT_EQ(primary->property("text").toString(), QStringLiteral("Allow"));
    ASSERT_TRUE(find("guideSkip"));
    QQuickItem* fill = find("guideProgressFill");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->width(), 0);
    shoot("permission-guide-required");

    click(primary);
    EXPECT_EQ(panes.opened, QStringList{SettingsPanes::privacyPane("Accessibility")});

    // given the user grants it in the desktop's settings
    permissions.trusted = true;
    clock.advance(PermissionGuide::pollSeconds);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !find("guideSkip"); }, 2000)) << "Skip stayed once granted";
    EXPECT_EQ(primary->property("text").toString(), QStringLiteral("Continue"));
    EXPECT_EQ(fill->width(), fill->parentItem()->width());
    shoot("permission-guide-granted");

    click(primary);
    EXPECT_FALSE(model.onboardingOpen());
    EXPECT_TRUE(model.defaults().boolValue(QString::fromLatin1(Onboarding::permissionGuideSeenKey)).value_or(false));
    EXPECT_EQ(panes.opened.size(), 1);
}

} // namespace
