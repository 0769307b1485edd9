// Renders a calls view in one state to a PNG on the island's dark surface:
//   tarvio_calls_shot out.png <state>
// states: compact half expanded settings alert
#include "features/calls/callsmodule.h"
#include "features/calls/callsandmeetings.h"
#include "features/calls/qml/meetingalertwindow.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeaccessibility.h"
#include "platform/fake/fakeaudioclients.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeprocesses.h"
#include "platform/fake/fakescreens.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_CallsPlugin)

using namespace tarvio;

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_calls_shot out.png state\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    FakeClock clock;
    clock.setWallClock(QDateTime::currentDateTimeUtc());
    FakeIslandContext island;
    island.record.extra.incomingCalls = true;
    FakeAudioClients audio;
    audio.clients = {{QStringLiteral("zoom"), 40}};
    FakeAccessibility accessibility;
    FakeProcesses processes;
    processes.processes = {{40, QStringLiteral("zoom"), 1}};
    const auto window = accessibility.tree.add(40, {}, AccessibleAttributes{QStringLiteral("frame")});
    AccessibleAttributes mute{QStringLiteral("AXButton")};
    mute.title = QStringLiteral("Mute");
    accessibility.tree.add(40, window, mute);
    AccessibleAttributes end{QStringLiteral("AXButton")};
    end.title = QStringLiteral("End call");
    accessibility.tree.add(40, window, end);
    FakeScreens screens;
    ScreenInfo s = FakeScreens::screen(1, 1280, 720);
    s.name = QGuiApplication::primaryScreen()->name();
    screens.list = {s};
    QuickMeetingAlertPanel alert(clock, {.screens = &screens, .settings = [&island]() -> const TarvioSettings& {
                                             return island.settings();
                                         }});
    CallsModule module(clock, island,
                       {.panel = &alert, .calls = {.audio = &audio, .accessibility = &accessibility, .processes = &processes}});
    module.start();
    module.publish();
    clock.advance(1);
    clock.advance(754); // 12:35 into the call

    UiKit kit(clock);
    alert.setPrepareEngine([&kit](QQmlEngine& engine) {
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    });
    if (state == QLatin1String("alert")) {
        MeetingAlertEvent e;
        e.id = QStringLiteral("x");
        e.title = QStringLiteral("Quarterly planning with the design team");
        e.start = clock.now().addSecs(272);
        e.end = e.start.addSecs(3600);
        e.location = QStringLiteral("Conference room 4");
        e.joinURL = QUrl(QStringLiteral("https://meet.example.com/abc"));
        alert.show(e, false, {}, {}, {});
        int code = 1;
        QTimer::singleShot(1200, [&] {
            code = alert.window()->grabWindow().save(out) ? 0 : 1;
            app.quit();
        });
        app.exec();
        return code;
    }

    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const bool settings = state == QLatin1String("settings");
    // Heights of the activity: closed, half-way, grown.
    const double closed = 32;
    const double height = state == QLatin1String("compact") ? closed : state == QLatin1String("half") ? closed + 5 + 0.74 * 71 : closed + 76;
    engine.setInitialProperties({{QStringLiteral("source"), settings ? QStringLiteral("qrc:/qt/qml/Tarvio/Calls/CallsSettings.qml")
                                                                     : QStringLiteral("qrc:/qt/qml/Tarvio/Calls/MeetingPreview.qml")},
                                 {QStringLiteral("faceHeight"), settings ? 420.0 : height},
                                 {QStringLiteral("faceWidth"), settings ? 560.0 : 380.0},
                                 {QStringLiteral("closed"), closed}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window

Window {
    id: w
    property string source
    property real faceHeight
    property real faceWidth
    property real closed
    width: faceWidth + 40
    height: faceHeight + 40
    visible: true
    color: "#808080"
    Rectangle {
        x: 20; y: 20
        width: w.faceWidth; height: w.faceHeight
        radius: 18
        color: "black"
        Loader {
            anchors.fill: parent
            anchors.margins: w.source.indexOf("Settings") >= 0 ? 16 : 0
            source: w.source
            onLoaded: if ("closedHeight" in item) item.closedHeight = w.closed
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* shown = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    int code = 1;
    QTimer::singleShot(900, [&] {
        code = shown->grabWindow().save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
