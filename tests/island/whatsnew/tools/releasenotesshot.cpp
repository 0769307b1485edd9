// Renders the release notes on one page over a dimmed stand-in of the open
// panel, placed as the panel's overlay places it, to look at them:
//   tarvio_release_notes_shot out.png <page 1-6> [character] [panel height]
#include "island/whatsnew/releasenotes.h"
#include "tests/island/state/areamodules.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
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
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_release_notes_shot out.png <page 1-6> [character] [panel height]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int page = QString::fromLocal8Bit(argv[2]).toInt();
    const QString character = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Sorrel");
    const int panelHeight = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 400;

    QTemporaryDir home;
    MemoryDefaultsDomains defaults;
    FakeClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0), Qt::LocalTime).toUTC());
    AppModel model(defaults, clock, AppPaths::underRoot(home.path()), AppModel::Services{});
    model.updateSettings([&](TarvioSettings& s) {
        s.placement = QStringLiteral("edge");
        s.pomodoroCharacter = character;
    });
    test::AreaModules areas(model);
    IslandRootModel root(model, areas.system, clock);
    ReleaseNotes notes(model, [] { return QStringLiteral("1.0.0"); });
    QmlInstance<AppModel>::set(&model);
    areas.publish();
    QmlInstance<IslandRootModel>::set(&root);
    QmlInstance<ReleaseNotes>::set(&notes);
    model.showReleaseNotes();
    for (int i = 1; i < page; ++i)
        notes.forward();
    clock.advance(0.4);

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("panelHeight"), panelHeight);
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import Tarvio.Island
import Tarvio.Ui

Window {
    width: 760
    height: panelHeight + 20
    visible: true
    color: "#7a9cc6"
    Rectangle {
        id: panel
        x: 40
        width: 680
        height: panelHeight
        radius: 28
        color: "black"
        readonly property real contentTop: 62
        Rectangle { width: parent.width; height: 28; color: "black" }
        Row {
            x: 28; y: 18; spacing: 8
            Repeater {
                model: ["Home", "Media", "Timer", "Shelf", "Clipboard"]
                Rectangle {
                    required property string modelData
                    width: 82; height: 30; radius: 15; color: "#1c1c1e"
                    Text { anchors.centerIn: parent; text: parent.modelData; color: "#bbb"; font: Kit.font(12) }
                }
            }
        }
        Grid {
            x: 28; y: panel.contentTop + 8; columns: 3; spacing: 10
            Repeater {
                model: 6
                Rectangle { width: 198; height: 140; radius: 18; color: "#18181a" }
            }
        }
        Rectangle { anchors.fill: parent; radius: parent.radius; color: Qt.rgba(0, 0, 0, 0.55) }
        ReleaseNotesView {
            id: card
            readonly property real availableHeight: Math.max(1, panel.height - panel.contentTop - 16)
            width: Math.min(410, Math.max(1, panel.width - 40))
            maximumHeight: availableHeight
            readonly property real shown: Math.min(implicitHeight, availableHeight)
            readonly property real minY: panel.contentTop + shown / 2 + 8
            readonly property real maxY: Math.max(minY, panel.height - shown / 2 - 12)
            x: (panel.width - width) / 2
            y: (minY + maxY) / 2 - shown / 2
            height: shown
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    QTimer::singleShot(1200, [&] {
        const bool ok = window->grabWindow().save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
