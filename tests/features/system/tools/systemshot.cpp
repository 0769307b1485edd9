// Renders a system view in one state to a PNG, for looking at it:
//   tarvio_system_shot out.png <state>
// states: battery volume brightness connections
#include "features/system/audio/connectionsservice.h"
#include "features/system/audio/hudstate.h"
#include "features/system/power/connectedbatterydevices.h"
#include "features/system/qml/systempanels.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessorybatteries.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeoutputdevices.h"
#include "platform/fake/memorydefaults.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SystemPlugin)

using namespace tarvio;

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_system_shot out.png state\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    FakeClock clock;
    clock.setWallClock(QDateTime::currentDateTimeUtc());
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeAccessoryBatteries source;
    source.details = {.cycles = 312, .health = 87, .temperature = 31, .chip = "Intel(R) Core(TM) i7-8565U",
                      .computerName = "ThinkPad X1 Carbon"};
    source.sources = {{"MX Master 3", "5", 18, 100}};
    const auto dot = QStringLiteral(" \u00B7 ");
    const std::vector<BatteryAccessory> found{{"bt-left-AirPods Pro", "AirPods Pro" + dot + "Left", 80, "airpodspro"},
                                              {"bt-right-AirPods Pro", "AirPods Pro" + dot + "Right", 75, "airpodspro"},
                                              {"bt-case-AirPods Pro", "AirPods Pro" + dot + "Case", 40, "airpods.chargingcase"},
                                              {"ios-0008", "Anna's iPhone", 64, "iphone.gen3"}};
    OffMain now = [](std::function<std::function<void()>()> work) {
        if (auto then = work())
            then();
    };
    BatteryDetailsStore details(clock, &source, now);
    ConnectedBatteryDevices devices(clock, defaults, island, &source, now,
                                    {.screenIsLocked = [] { return false; },
                                     .scan = [&found](AccessoryBatteries&) { return found; }});
    devices.refresh();
    BatteryReading battery{.percent = 57, .externalPower = true, .charging = true, .remainingMinutes = 84};
    BatteryPanelModel panel(island, [&battery] { return std::optional(battery); }, details, devices);
    FakeOutputDevices outputs;
    outputs.setState(OutputDeviceList{{{1, "out", "Built-in Speakers"}, {2, "hdmi", "LG UltraFine (HDMI)"},
                                       {3, "buds", "AirPods Pro"}},
                                      1});
    outputs.start();
    ConnectionsService connections(clock, island, &outputs, {});
    ConnectionSettingsModel settings(island, connections, devices);
    HudState hud(clock, island, {});
    LevelHudModel levels(hud);
    QmlInstance<BatteryPanelModel>::set(&panel);
    QmlInstance<ConnectionSettingsModel>::set(&settings);
    QmlInstance<LevelHudModel>::set(&levels);

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QString file = QStringLiteral("BatteryPanel.qml");
    double width = 320, height = 200, level = 0.62;
    QString kind = QStringLiteral("volume");
    if (state == QLatin1String("volume") || state == QLatin1String("brightness")) {
        file = QStringLiteral("LevelHud.qml");
        width = 300;
        height = 32 + 37;
        kind = state;
        level = state == QLatin1String("brightness") ? 0.35 : 0.62;
    } else if (state == QLatin1String("connections")) {
        file = QStringLiteral("ConnectionSettings.qml");
        width = 520;
        height = 380;
    }
    engine.setInitialProperties({{QStringLiteral("source"), QStringLiteral("qrc:/qt/qml/Tarvio/System/") + file},
                                 {QStringLiteral("faceHeight"), height},
                                 {QStringLiteral("faceWidth"), width},
                                 {QStringLiteral("kind"), kind},
                                 {QStringLiteral("level"), level}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
Window {
    id: w
    property string source
    property real faceHeight
    property real faceWidth
    property string kind
    property real level
    width: faceWidth + 40
    height: faceHeight + 40
    visible: true
    color: "#808080"
    Rectangle {
        x: 20; y: 20
        width: w.faceWidth; height: w.faceHeight
        radius: 14
        color: w.kind === "volume" || w.kind === "brightness" ? "black" : "#1e1e1e"
        Loader {
            anchors.fill: parent
            source: w.source
            onLoaded: {
                if ("kind" in item) { item.kind = w.kind; item.level = w.level }
            }
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* shown = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    int code = 1;
    QTimer::singleShot(1200, [&] {
        code = shown->grabWindow().save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
