// Renders the morphing previews at one progress to a PNG, over a coloured
// backdrop so the black island stays visible:
//   tarvio_morph_shot out.png [progress 0..1]
#include "features/system/keepawakestate.h"
#include "tests/island/state/areamodules.h"
#include "features/timer/focustimer.h"
#include "features/timer/qml/timerqml.h"
#include "island/morph/morphhost.h"
#include "island/morph/morphvalues.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"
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
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)

using namespace tarvio;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: tarvio_morph_shot out.png [progress]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const double progress = argc > 2 ? QByteArray(argv[2]).toDouble() : 0.5;

    QTemporaryDir home;
    MemoryDefaultsDomains defaults;
    FakeClock clock;
    FakeKeepAwake keepAwake;
    AppModel model(defaults, clock, AppPaths::underRoot(home.path()), AppModel::Services{});
    test::AreaModules areas(model, {.keepAwake = &keepAwake});
    model.updateSettings([](TarvioSettings& s) { s.placement = QStringLiteral("edge"); });
    NotchGeometry notch = model.notchGeometry();
    notch.notchWidth = 185;
    notch.notchHeight = 32;
    model.setNotchGeometry(notch);
    FocusTimer& timer = areas.timer.focusTimer();
    timer.setTimerDuration(5);
    if (qEnvironmentVariableIsSet("TARVIO_SHOT_POMODORO")) {
        TimerState t = timer.timer();
        t.pomodoro = true;
        timer.setTimer(t);
    }
    timer.startTimer();
    areas.system.keepAwakeState().startAwake(clock.now().addSecs(1800), false);
    model.updateLiveActivityInputs([&](LiveActivityInputs& in) {
        in.stopwatchStarted = clock.now();
        in.stopwatchElapsed = 83;
        in.keyboardCleaning = true;
        in.screenRecordingActive = true;
        in.recognitionVisible = true;
    });
    clock.advance(12.4);

    morph::MorphHost::Hooks hooks;
    hooks.recognition = [] {
        return morph::RecognitionState{false, QStringLiteral("Harbour Lights"), QStringLiteral("The Quiet Tides"),
                                       QStringLiteral("Found"), QString(), QStringLiteral("https://music.example/1")};
    };
    morph::MorphHost host(model, areas.system, timer, areas.tools.stopwatch(), hooks);
    QmlInstance<AppModel>::set(&model);
    areas.publish();
    QmlInstance<morph::MorphHost>::set(&host);

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QVariantList heights;
    for (const char* a : {"timer", "stopwatch", "awake", "recording", "recognition", "keyboard"})
        heights << 32 + 5 + progress * morph::heightGain(miniActivityFromRawValue(QLatin1String(a)));
    engine.setInitialProperties({{QStringLiteral("heights"), heights}, {QStringLiteral("progress"), progress}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import Tarvio.Island
import Tarvio.Ui

Window {
    id: w
    property var heights: []
    property real progress: 0.5
    width: 3 * 420 + 40
    height: 2 * 200 + 70
    visible: true
    color: "#7a9cc6"
    Text {
        x: 20; y: 10
        text: "morph progress " + w.progress.toFixed(2)
        color: "white"
        font: Kit.font(13, Font.DemiBold)
    }
    Grid {
        x: 20; y: 40
        columns: 3
        spacing: 20
        Repeater {
            model: ["MorphingTimePreview.qml", "MorphingTimePreview.qml", "MorphingAwakePreview.qml",
                    "MorphingActivityPreview.qml", "MorphingActivityPreview.qml", "MorphingKeyboardPreview.qml"]
            Item {
                id: cell
                required property int index
                required property string modelData
                width: 400
                height: 190
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 400
                    height: w.heights[cell.index]
                    color: "black"
                    radius: 12 + 15 * w.progress
                    Rectangle { width: parent.width; height: parent.radius; color: "black" }
                    Loader {
                        anchors.fill: parent
                        source: "qrc:/qt/qml/Tarvio/Island/" + cell.modelData
                        onLoaded: {
                            if (cell.index === 1) item.activity = "stopwatch"
                            if (cell.index === 3) item.activity = "recording"
                            if (cell.index === 4) item.activity = "recognition"
                        }
                    }
                }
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
