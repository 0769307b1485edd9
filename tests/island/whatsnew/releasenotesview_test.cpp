// The release notes card in a window: what each page shows, and that its
// buttons take clicks, also when the card is short and its body scrolls.
#include "island/whatsnew/releasenotes.h"
#include "island/state/onboarding.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)

using namespace tarvio;

namespace {

class ReleaseNotesViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        model.updateSettings([](TarvioSettings& s) {
            s.reduceMotion = true;
            s.pomodoroCharacter = QStringLiteral("Custom");
        });
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        QmlInstance<ReleaseNotes>::set(&notes);
        // The window keeps its size while the card grows from page to page.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        installUiKit(*view.engine(), kit);
        view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/ReleaseNotesView.qml")));
        ASSERT_TRUE(view.rootObject()) << "the view did not load";
        view.rootObject()->setProperty("maximumHeight", 600);
        view.resize(410, 600);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        model.showReleaseNotes();
    }
    void TearDown() override { QmlInstance<ReleaseNotes>::set(nullptr); }

    // Items made by loaders and repeaters hang off their parent item only.
    static QQuickItem* find(QQuickItem* from, const QString& name)
    {
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* hit = find(child, name))
                return hit;
        return nullptr;
    }
    QQuickItem* item(const char* name) const { return find(view.rootObject(), QString::fromLatin1(name)); }
    bool shown(const char* name) const
    {
        QQuickItem* it = item(name);
        return it && it->isVisible();
    }
    QString text(const char* name) const
    {
        QQuickItem* it = item(name);
        return it ? it->property("text").toString() : QString();
    }
    // Rows place their items when the window polishes.
    void click(const char* name)
    {
        ASSERT_TRUE(QQuickTest::qWaitForPolish(&view));
        QQuickItem* it = item(name);
        ASSERT_TRUE(it && it->isVisible()) << name;
        const QPointF centre = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        ASSERT_TRUE(QRectF(0, 0, view.width(), view.height()).contains(centre)) << name << " lies outside the window: " << centre.x() << "," << centre.y() << " in " << view.width() << "x" << view.height();
        QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
        QCoreApplication::processEvents();
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths(), AppModel::Services{}};
    test::AreaModules areas{model};
    IslandRootModel root{model, areas.system, clock};
    ReleaseNotes notes{model, [] { return QStringLiteral("1.0.0"); }};
    UiKit kit{clock};
    QQuickView view;
};

TEST_F(ReleaseNotesViewTest, PagesShowTheirPartsAndTheButtonsTurnThem)
{
    EXPECT_EQ(text("releaseNotesTitle"), QStringLiteral("What's new"));
    EXPECT_TRUE(shown("releaseNotesVersion"));
    EXPECT_EQ(text("releaseNotesVersion"), QStringLiteral("Quorvena 1.0.0"));
    EXPECT_EQ(text("releaseNotesCounter"), QStringLiteral("1/6"));
    EXPECT_FALSE(shown("releaseNotesBack"));
    EXPECT_FALSE(shown("releaseNotesCompanion"));

    click("releaseNotesForward");
    EXPECT_EQ(notes.page(), 1);
    EXPECT_EQ(text("releaseNotesTitle"), QStringLiteral("A companion for your focus"));
    EXPECT_FALSE(shown("releaseNotesVersion"));
    EXPECT_TRUE(shown("releaseNotesCompanion"));
    EXPECT_TRUE(shown("releaseNotesAction-tryIt"));
    ASSERT_TRUE(item("releaseNotesCompanion"));
    QQuickItem* companion = item("releaseNotesCompanion")->childItems().value(0);
    ASSERT_TRUE(companion);
    EXPECT_EQ(companion->property("character").toString(), QStringLiteral("Custom"));
    EXPECT_TRUE(companion->property("reduceMotion").toBool());

    click("releaseNotesBack");
    EXPECT_EQ(notes.page(), 0);
    for (int i = 0; i < 5; ++i)
        click("releaseNotesForward");
    EXPECT_EQ(text("releaseNotesForward"), QStringLiteral("Done"));
    EXPECT_TRUE(shown("releaseNotesAction-takeTour"));
    EXPECT_TRUE(shown("releaseNotesAction-settingsGuide"));

    click("releaseNotesAction-takeTour");
    EXPECT_FALSE(model.releaseNotesOpen());
    EXPECT_TRUE(model.whatsNewOpen());
}

TEST_F(ReleaseNotesViewTest, ShortCardKeepsItsButtonsWithinTheLimit)
{
    const double limit = 190;
    view.rootObject()->setProperty("maximumHeight", limit);
    click("releaseNotesForward");
    QCoreApplication::processEvents();
    ASSERT_TRUE(QQuickTest::qWaitForPolish(&view));
    const double height = view.rootObject()->implicitHeight();
    EXPECT_LE(height, limit + 0.5);
    // Header and footer stay whole inside the card; the body gives way.
    for (const char* name : {"releaseNotesTitle", "releaseNotesCounter", "releaseNotesForward", "releaseNotesSkip"}) {
        QQuickItem* it = item(name);
        ASSERT_TRUE(it) << name;
        const QRectF box = it->mapRectToItem(view.rootObject(), QRectF(0, 0, it->width(), it->height()));
        EXPECT_GE(box.top(), 0) << name;
        EXPECT_LE(box.bottom(), height) << name;
    }

    click("releaseNotesSkip");
    EXPECT_FALSE(model.releaseNotesOpen());
}

} // namespace
