// The window-snapping block of "Windows & spaces" as drawn: each zone row
// carries its glyph tile, and the restore row is one button.
#include "features/windows/qml/windowsnapsettingsmodel.h"
#include "island/state/appmodel.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakescreens.h"
#include "platform/fake/memorydefaults.h"
#include "platform/fake/fakeworkspace.h"
#include "settings/controls/settingsbindings.h"
#include "settings/settingswindow.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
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

using namespace tarvio;

namespace {

QStringList pageWarnings;

void collectPageWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        pageWarnings << text;
}

QQuickItem* findNamed(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name))
            return found;
    return nullptr;
}

// The first item whose name begins and ends so (one display is shown).
QQuickItem* findFramed(QQuickItem* item, const QString& begins, const QString& ends)
{
    if (!item)
        return nullptr;
    if (item->objectName().startsWith(begins) && item->objectName().endsWith(ends))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findFramed(child, begins, ends))
            return found;
    return nullptr;
}

TEST(WindowsSpacesPage, ZoneRowsShowTheirGlyphAndTheRestoreRowRestores)
{
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    UiKit kit{clock};
    SettingsBindings bindings{model};
    FakeWorkspace workspace;
    FakePermissions permissions;
    SettingsShell shell{model, {&permissions, &workspace, {}, [] {}}};
    FakeScreens screens;
    ScreenInfo s = FakeScreens::screen(1, 1000, 800);
    s.windowSnapKey = QStringLiteral("KEY-1");
    screens.list = {s};
    permissions.trusted = true;
    model.updateSettings([](TarvioSettings& t) { t.extra.windowSnap = true; });
    WindowSnapSettingsModel snap(model, &screens, &permissions, {});
    QmlInstance<AppModel>::set(&model);
    QmlInstance<SettingsBindings>::set(&bindings);
    QmlInstance<SettingsShell>::set(&shell);
    QmlInstance<WindowSnapSettingsModel>::set(&snap);

    QQmlEngine engine;
    installUiKit(engine, kit);
    pageWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(collectPageWarnings);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Settings/qml/WindowsSpacesPage.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    QQuickWindow window;
    window.resize(700, 1400);
    auto* page = qobject_cast<QQuickItem*>(object.get());
    ASSERT_TRUE(page);
    page->setParentItem(window.contentItem());
    page->setWidth(680);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Open the first group of the display: its five zone rows appear.
    QQuickItem* button = findFramed(page, QStringLiteral("group."), QStringLiteral(".0"));
    ASSERT_TRUE(button);
    QQuickItem* group = button;
    while (group && !group->property("open").isValid())
        group = group->parentItem();
    ASSERT_TRUE(group);
    group->setProperty("open", true);
    QTest::qWait(50);
    for (const char* zone : {"left", "right", "top", "bottom", "full"}) {
        QQuickItem* row = findFramed(page, QStringLiteral("zone."), QLatin1Char('.') + QLatin1String(zone));
        ASSERT_TRUE(row) << zone;
        QQuickItem* tile = findNamed(row, QStringLiteral("zoneGlyphTile"));
        ASSERT_TRUE(tile) << zone << ": no glyph tile";
        EXPECT_GT(tile->width(), 0) << zone;
    }

    // A changed row goes back to the default with one click on the row.
    snap.setZone(QStringLiteral("KEY-1"), QStringLiteral("top"), true);
    QTest::qWait(50);
    QQuickItem* restore = findNamed(page, QStringLiteral("restoreRowButton.0"));
    ASSERT_TRUE(restore);
    const QPointF at = restore->mapToScene(QPointF(40, restore->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    EXPECT_EQ(model.settings().extra.windowSnapDisplays.at(QStringLiteral("KEY-1")), WindowSnapDisplay{});

    qInstallMessageHandler(before);
    EXPECT_TRUE(pageWarnings.isEmpty()) << pageWarnings.join(QLatin1Char('\n')).toStdString();
    QmlInstance<WindowSnapSettingsModel>::set(nullptr);
    QmlInstance<SettingsShell>::set(nullptr);
    QmlInstance<SettingsBindings>::set(nullptr);
    QmlInstance<AppModel>::set(nullptr);
}

} // namespace
