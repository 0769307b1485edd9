// "Windows & spaces" against a real X server and openbox with four
// desktops: the Current Space row follows a desktop switch made by another
// client within the page's one-second refresh.
#include "features/windows/qml/windowsnapsettingsmodel.h"
#include "features/windows/spacesservice.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/qtclock.h"
#include "platform/linux/x11desktops.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingswindow.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_WindowsPlugin)

namespace tarvio {
namespace {

QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name))
            return found;
    return nullptr;
}

TEST(WindowsSpacesX11, CurrentSpaceFollowsADesktopSwitchWithinASecond)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (run under scripts/with-test-session)";
    ASSERT_EQ(QProcess::execute("wmctrl", {"-n", "4"}), 0);
    ASSERT_EQ(QProcess::execute("xdotool", {"set_desktop", "0"}), 0);

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    QtClock clock;
    AppModel model{domains, clock, folder.paths()};
    UiKit kit{clock};
    FakePermissions permissions;
    FakeWorkspace workspace;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}};
    SettingsBindings bindings{model};
    X11Desktops desktops(clock);
    DesktopSpaces spaces(clock, desktops);
    WindowSnapSettingsModel page(model, nullptr, nullptr, {}, &clock, &spaces);
    QmlInstance<AppModel>::set(&model);
    QmlInstance<SettingsShell>::set(&shell);
    QmlInstance<SettingsBindings>::set(&bindings);
    QmlInstance<WindowSnapSettingsModel>::set(&page);

    QQmlEngine engine;
    installUiKit(engine, kit);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Settings/qml/WindowsSpacesPage.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(700, 1600);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    ASSERT_TRUE(item);
    item->setParentItem(window.contentItem());
    item->setWidth(680);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto text = [&](const char* name) {
        QQuickItem* label = findNamed(item, QString::fromLatin1(name));
        return label ? label->property("text").toString() : QString();
    };
    // The window manager may take a moment to apply the count.
    TARVIO_ASSERT_SOON(text("spaceCount") == QLatin1String("4"), 5000);
    TARVIO_ASSERT_SOON(text("currentSpace") == QLatin1String("Desktop 1"), 3000);

    const auto desktop = [] {
        QProcess get;
        get.start(QStringLiteral("xdotool"), {QStringLiteral("get_desktop")});
        get.waitForFinished(2000);
        return QString::fromLatin1(get.readAllStandardOutput()).trimmed();
    };
    for (int target : {2, 3, 0}) {
        ASSERT_EQ(QProcess::execute("xdotool", {"set_desktop", QString::number(target)}), 0);
        // From the switch the window manager has made, not from the request:
        // on a loaded machine the window manager can take longer than the page.
        TARVIO_ASSERT_SOON(desktop() == QString::number(target), 5000);
        QElapsedTimer since;
        since.start();
        const QString expected = QStringLiteral("Desktop %1").arg(target + 1);
        // One tick of the refresh and its read; a loaded machine adds a little.
        TARVIO_ASSERT_SOON(text("currentSpace") == expected, 1500);
        RecordProperty("msToDesktop" + std::to_string(target + 1), int(since.elapsed()));
    }

    object.reset();
    QmlInstance<WindowSnapSettingsModel>::set(nullptr);
    QmlInstance<SettingsBindings>::set(nullptr);
    QmlInstance<SettingsShell>::set(nullptr);
    QmlInstance<AppModel>::set(nullptr);
}

} // namespace
} // namespace tarvio
