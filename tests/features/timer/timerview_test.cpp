// The tab's view loaded as the tab host loads it, driven through its buttons.
#include "features/timer/qml/timerqml.h"
#include "features/timer/timermodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)

using namespace tarvio;

namespace {

class TimerViewTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    MemoryDefaults defaults;
    FakeClock clock;
    FakeIslandContext island;
    TimerModule module{clock, defaults, folder.paths(), island, {}};
    TimerModel& timer = module.tab();
    UiKit kit{clock};
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> view;

    void SetUp() override
    {
        module.start();
        module.publish();
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Timer/TimerView.qml")));
        view.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setSize({600, 280});
    }
    // Through the visual tree: a repeater's items are not its QObject children.
    static QQuickItem* findIn(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* find(const char* name) const { return findIn(view.get(), QString::fromLatin1(name)); }
    void click(const char* name)
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name;
        QMetaObject::invokeMethod(item, "clicked");
    }
};

} // namespace

TEST_F(TimerViewTest, PresetsStartAndTheModeSwitchHidesUntilReset)
{
    ASSERT_NE(find("modeSwitch"), nullptr);
    EXPECT_TRUE(find("modeSwitch")->isVisible());
    click("preset_5");
    EXPECT_TRUE(island.inputs.timerStarted);
    EXPECT_DOUBLE_EQ(timer.duration(), 300);
    EXPECT_FALSE(find("modeSwitch")->isVisible());
    click("again_1");
    EXPECT_DOUBLE_EQ(timer.duration(), 60);
    click("reset");
    EXPECT_FALSE(island.inputs.timerStarted);
    EXPECT_TRUE(find("modeSwitch")->isVisible());
}

TEST_F(TimerViewTest, TheCustomFaceSetsWithoutStartingAndReturnsAfterAReset)
{
    click("customButton");
    EXPECT_TRUE(view->property("customTimer").toBool());
    QQuickItem* scale = find("scale");
    ASSERT_NE(scale, nullptr);
    QMetaObject::invokeMethod(scale, "dragChanged", Q_ARG(double, -35));
    QMetaObject::invokeMethod(scale, "dragEnded");
    EXPECT_DOUBLE_EQ(timer.duration(), 1200); // five marks up from 15 minutes
    EXPECT_FALSE(island.inputs.timerStarted);
    click("startCustom");
    EXPECT_TRUE(island.inputs.timerStarted);
    click("reset");
    EXPECT_TRUE(view->property("customTimer").toBool());
    click("back");
    EXPECT_FALSE(view->property("customTimer").toBool());
}

TEST_F(TimerViewTest, PomodoroModeOffersTheCardsAndTheCompanions)
{
    timer.chooseMode(QStringLiteral("Pomodoro"));
    click("pick_Cobalt");
    EXPECT_EQ(island.settings().pomodoroCharacter, QStringLiteral("Cobalt"));
    EXPECT_FALSE(find("pick_Custom")->isVisible());
    click("addCharacter");
    EXPECT_TRUE(view->property("importingCharacter").toBool());
    view->setProperty("importingCharacter", false);
    click("breakCard");
    EXPECT_TRUE(island.inputs.timerIsBreak);
    EXPECT_EQ(timer.face(), QStringLiteral("runningPomodoro"));
    ASSERT_NE(find("companion"), nullptr);
    EXPECT_EQ(find("companion")->property("rendering"), QStringLiteral("drawn"));
}
