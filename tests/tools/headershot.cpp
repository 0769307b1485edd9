// Renders the open panel's header actions with one popover under its action
// on a dark surface at the attached panel's width, to look at them:
//   tarvio_header_shot out.png [caffeine|microphones|none] [hovered action title]
#include "features/system/keepawakestate.h"
#include "tests/island/state/areamodules.h"
#include "features/system/audio/microphones.h"
#include "features/tools/stopwatch.h"
#include "island/header/headerviewmodel.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeinputaudio.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/fakepowersource.h"
#include "platform/fake/memorydefaults.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: tarvio_header_shot out.png [caffeine|microphones|none] [hovered]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString popover = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("caffeine");
    const QString hovered = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();

    QTemporaryDir home;
    MemoryDefaultsDomains defaults;
    FakeClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime).toUTC());
    FakeKeepAwake keepAwake;
    FakePowerSource power;
    power.setBattery(BatteryReading{57, false, false, 180});
    FakeInputAudio input;
    input.setDevices(std::vector<InputDevice>{{"builtin", "Built-in Audio Analog Stereo", false, 0.8},
                                              {"usb", "USB Condenser Microphone with a rather long device name", true, 0},
                                              {"cam", "Webcam C920", false, 0.6}});
    AppModel model(defaults, clock, AppPaths::underRoot(home.path()), AppModel::Services{});
    test::AreaModules areas(model, {.inputAudio = &input, .powerSource = &power, .keepAwake = &keepAwake});
    model.updateSettings([](TarvioSettings& s) {
        s.placement = QStringLiteral("edge");
        s.timeFormat = QStringLiteral("24-Hour");
    });
    areas.system.updateBattery();
    areas.system.microphoneMute().refreshDevices(false);
    areas.system.keepAwakeState().startAwake(clock.now().addSecs(45 * 60), false);
    areas.tools.stopwatch().toggle();
    clock.advance(83.4);

    IslandRootModel root(model, areas.system, clock);
    HeaderViewModel header(model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), *root.panel(), clock, {});
    QmlInstance<AppModel>::set(&model);
    areas.publish();
    QmlInstance<IslandRootModel>::set(&root);
    QmlInstance<HeaderViewModel>::set(&header);
    if (popover == QLatin1String("caffeine"))
        root.panel()->setShowCaffeine(true);
    else if (popover == QLatin1String("microphones"))
        root.panel()->setShowMicrophones(true);
    root.panel()->setHoveredHeaderAction(hovered);

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import Tarvio.Island
import Tarvio.Ui

Window {
    id: w
    width: 1047
    height: 420
    visible: true
    color: "#2b3a4f"
    Rectangle {
        id: panel
        objectName: "expandedPanel"
        x: 40
        y: 0
        width: 967
        height: 400
        radius: 28
        color: "black"
        Rectangle { width: parent.width; height: 28; color: "black" }
        Item {
            id: headerRow
            x: 28.5
            y: 16
            width: parent.width - 57
            height: 38
            Rectangle {
                id: tabs
                width: 128
                height: 34
                anchors.verticalCenter: parent.verticalCenter
                radius: 17
                color: "#1c1c1e"
                Text { anchors.centerIn: parent; text: "tab bar"; color: "#777"; font: Kit.font(11) }
            }
            HeaderActions {
                anchors.left: tabs.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        // The popover's card around the system area's content, as the
        // header's popover layer draws it.
        HeaderPopoverCard {
            id: pop
            readonly property string which: IslandRootModel.panel.showCaffeine ? "caffeine"
                                           : IslandRootModel.panel.showMicrophones ? "microphones" : ""
            readonly property var anchor: IslandRootModel.panel.anchors[which]
            readonly property real popWidth: which === "caffeine" ? 230 : 300
            visible: which.length > 0 && anchor !== undefined
            x: anchor ? Math.max(30.5, Math.min(anchor.x + anchor.width - popWidth, panel.width - 30.5 - popWidth)) : 0
            y: anchor ? anchor.y + anchor.height + 6 : 0
            width: popWidth
            height: popContent.item ? popContent.item.implicitHeight : 0
            Loader {
                id: popContent
                width: pop.popWidth
                active: pop.visible
                source: pop.which === "caffeine" ? "qrc:/qt/qml/Tarvio/System/KeepAwakePanel.qml"
                                                 : "qrc:/qt/qml/Tarvio/System/MicrophonePanel.qml"
            }
            Binding {
                target: popContent.item
                property: "info"
                value: pop.which === "caffeine" ? IslandHeader.keepAwake : IslandHeader.microphones
                when: popContent.item !== null
            }
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QTimer::singleShot(1500, [&] {
        const bool ok = window->grabWindow().save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
