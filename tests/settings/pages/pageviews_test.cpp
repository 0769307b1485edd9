// Pages as drawn: Activity's "Today" group follows the tracking switch and
// "Delete" empties the stored days; the companion preview stands still
// under Reduce Motion; the Battery page's steppers keep their ranges.
#include "features/info/activity.h"
#include "features/info/qml/activitymodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "settings/controls/settingsbindings.h"
#include "settings/pages/secondary/extendedsettings.h"
#include "settings/settingswindow.h"
#include "settings/systempages.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_InfoPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)

namespace tarvio {
namespace {

QObject* findNamed(QObject* object, const QString& name)
{
    if (!object)
        return nullptr;
    if (object->objectName() == name)
        return object;
    if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems())
            if (QObject* found = findNamed(child, name))
                return found;
    for (QObject* child : object->children())
        if (QObject* found = findNamed(child, name))
            return found;
    return nullptr;
}

class PageViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ActivityDay yesterday{QStringLiteral("2020-01-01"), 900, 40, 60, {}};
        const QString today = activityday::dateKey(clock.now());
        ActivityDay now{today, 1200, 300, 0, {}};
        defaults.setValue(QString::fromLatin1(ActivityService::storageKey),
                          DefaultsValue::data(activity::encodeDays({yesterday, now})));
        service = std::make_unique<ActivityService>(clock, defaults, model, nullptr, nullptr);
        dashboard = std::make_unique<ActivityModel>(model, *service);
        QmlInstance<AppModel>::set(&model);
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<ExtendedSettingsModel>::set(&extended);
        QmlInstance<ActivityModel>::set(dashboard.get());
        QmlInstance<SystemPagesModel>::set(&systemPages);
        installUiKit(engine, kit);
    }
    void TearDown() override
    {
        page.reset();
        QmlInstance<SystemPagesModel>::set(nullptr);
        QmlInstance<ActivityModel>::set(nullptr);
        QmlInstance<ExtendedSettingsModel>::set(nullptr);
        QmlInstance<SettingsBindings>::set(nullptr);
        QmlInstance<SettingsShell>::set(nullptr);
        QmlInstance<AppModel>::set(nullptr);
    }

    QQuickItem* show(const QString& pageName, const char* file = "ExtendedSettingsView")
    {
        shell.selectPage(pageName);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Settings/qml/%1.qml").arg(QLatin1String(file))));
        page.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(page.get());
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (!item)
            return nullptr;
        item->setParentItem(window.contentItem());
        item->setWidth(640);
        window.resize(660, 1200);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return item;
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    MemoryDefaults defaults;
    UiKit kit{clock};
    FakePermissions permissions;
    FakeWorkspace workspace;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}};
    SettingsBindings bindings{model};
    std::unique_ptr<ActivityService> service;
    std::unique_ptr<ActivityModel> dashboard;
    ExtendedSettingsModel extended{model, {{}, [this] { service->clear(); }}};
    SystemPagesModel systemPages{model, {}};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> page;
};

TEST_F(PageViewsTest, TodayFollowsTrackingAndDeleteEmptiesTheDays)
{
    QQuickItem* view = show(QStringLiteral("Activity"));
    ASSERT_TRUE(view);
    auto* today = qobject_cast<QQuickItem*>(findNamed(view, QStringLiteral("activityToday")));
    ASSERT_TRUE(today);
    EXPECT_FALSE(today->isVisible()) << "no Today group while tracking is off";

    model.updateSettings([](TarvioSettings& s) { s.extra.activityEnabled = true; });
    TARVIO_ASSERT_SOON(today->isVisible(), 2000);
    TARVIO_ASSERT_SOON(findNamed(today, QStringLiteral("activityDashboard")), 2000);

    model.updateSettings([](TarvioSettings& s) { s.extra.activityEnabled = false; });
    TARVIO_ASSERT_SOON(!today->isVisible(), 2000);
    EXPECT_EQ(service->today().keys, 1200) << "hiding the group keeps today's figures";
    ASSERT_FALSE(service->history().isEmpty());

    auto* button = qobject_cast<QQuickItem*>(findNamed(view, QStringLiteral("deleteActivity")));
    ASSERT_TRUE(button);
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_TRUE(service->history().isEmpty());
    EXPECT_EQ(service->today().keys, 0);
    EXPECT_EQ(service->today().date, activityday::dateKey(clock.now()));
    EXPECT_FALSE(model.settings().extra.activityEnabled) << "Delete leaves tracking as it was";
}

TEST_F(PageViewsTest, ThePetPreviewStandsStillUnderReduceMotion)
{
    model.updateSettings([](TarvioSettings& s) { s.reduceMotion = true; });
    QQuickItem* view = show(QStringLiteral("Desktop pet"));
    ASSERT_TRUE(view);
    QObject* pet = nullptr;
    TARVIO_ASSERT_SOON((pet = findNamed(view, QStringLiteral("petCompanion"))) != nullptr, 2000);
    QObject* ticks = findNamed(pet, QStringLiteral("petTicks"));
    ASSERT_TRUE(ticks);
    EXPECT_TRUE(pet->property("reduceMotion").toBool());
    EXPECT_FALSE(ticks->property("running").toBool());
    const double still = pet->property("time").toDouble();
    QTest::qWait(200);
    EXPECT_EQ(pet->property("time").toDouble(), still);

    // The character follows the pop-up whatever the switches say.
    model.updateSettings([](TarvioSettings& s) {
        s.reduceMotion = false;
        s.extra.petCharacter = QStringLiteral("Hazel");
    });
    TARVIO_ASSERT_SOON(ticks->property("running").toBool(), 2000);
    TARVIO_ASSERT_SOON(pet->property("time").toDouble() != still, 2000);
    EXPECT_EQ(pet->property("character").toString(), QStringLiteral("Hazel"));
}

TEST_F(PageViewsTest, SecondaryPagesShowTheRecordsDefaults)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* page;
        const char* item;
        const char* property;
        const char* shown;
    };
    const Case cases[] = {
        {"Knock", "menu.knockKey", "displayText", "Control"},
        {"Knock", "menu.knockSingle", "displayText", "Nothing"},
        {"Knock", "menu.knockDouble", "displayText", "Toggle island"},
        {"Knock", "menu.knockTriple", "displayText", "Nothing"},
        {"Activity", "sliderValue.typingGoal", "text", "10,000"},
        {"Activity", "sliderValue.movementGoal", "text", "5,000"},
        {"Activity", "sliderValue.focusGoal", "text", "240 min"},
        {"Terminal", "sliderValue.terminalFontSize", "text", "13 pt"},
        {"Terminal", "menu.terminalFont", "displayText", "Automatic"},
        {"Terminal", "menu.terminalTheme", "displayText", "System"},
        {"Desktop pet", "menu.petCharacter", "displayText", "Panda"},
        {"Desktop pet", "sliderValue.petScale", "text", "1.00\u00D7"},
        {"Desktop pet", "sliderValue.petSpeed", "text", "1.00\u00D7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QQuickItem* view = show(QString::fromUtf8(c.page));
        ASSERT_TRUE(view);
        QObject* item = findNamed(view, QString::fromLatin1(c.item));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->property(c.property).toString(), QString::fromUtf8(c.shown));
    }
    QQuickItem* terminal = show(QStringLiteral("Terminal"));
    ASSERT_TRUE(terminal);
    EXPECT_FALSE(findNamed(terminal, QStringLiteral("terminalSwitch"))->property("checked").toBool());

    // A stored key outside the list selects nothing and stays stored.
    model.updateSettings([](TarvioSettings& s) { s.extra.knockKey = QStringLiteral("Hyper"); });
    QQuickItem* knock = show(QStringLiteral("Knock"));
    ASSERT_TRUE(knock);
    EXPECT_EQ(findNamed(knock, QStringLiteral("menu.knockKey"))->property("currentIndex").toInt(), -1);
    EXPECT_EQ(model.settings().extra.knockKey, QStringLiteral("Hyper"));
    QLocale::setDefault(QLocale::system());
}

TEST_F(PageViewsTest, BatterySteppersStayInTheirRanges)
{
    QQuickItem* view = show(QStringLiteral("Battery"), "BatteryPage");
    ASSERT_TRUE(view);
    const auto part = [&](const char* row, const char* name) {
        return qobject_cast<QQuickItem*>(findNamed(findNamed(view, QString::fromLatin1(row)), QString::fromLatin1(name)));
    };
    const auto click = [&](QQuickItem* item) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    };
    // From the default 20: three steps down reach 5, the fourth is refused.
    for (const char* expected : {"15%", "10%", "5%", "5%"}) {
        click(part("batteryThreshold", "decrease"));
        EXPECT_EQ(part("batteryThreshold", "valueLabel")->property("text").toString(), QString::fromLatin1(expected));
    }
    EXPECT_EQ(model.settings().batteryThreshold, 5);
    EXPECT_FALSE(part("batteryThreshold", "decrease")->isEnabled());

    struct Case {
        const char* row;
        double stored;
        const char* text;
        bool decrease, increase;
    };
    const Case cases[] = {
        {"batteryThreshold", 22.5, "23%", true, true},
        {"batteryThreshold", 30, "30%", true, false},
        {"fullChargeThreshold", 100, "100%", true, false},
        {"fullChargeThreshold", 80, "80%", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString field = QString::fromLatin1(c.row);
        bindings.setValue(field, c.stored);
        EXPECT_EQ(part(c.row, "valueLabel")->property("text").toString(), QString::fromLatin1(c.text));
        EXPECT_EQ(part(c.row, "decrease")->isEnabled(), c.decrease);
        EXPECT_EQ(part(c.row, "increase")->isEnabled(), c.increase);
    }
    // Off the grid, a step keeps the offset.
    bindings.setValue(QStringLiteral("batteryThreshold"), 22.5);
    click(part("batteryThreshold", "increase"));
    EXPECT_EQ(model.settings().batteryThreshold, 27.5);
}

} // namespace
} // namespace tarvio
