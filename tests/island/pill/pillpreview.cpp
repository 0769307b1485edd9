// Renders the closed pill, its badges and the activity card with the model in
// a chosen state, for looking at them: pillpreview <scene> <out.png>.
// Scenes: rest, clock, approach, music, timer, overflow, card-timer,
// card-stopwatch, card-recognition, card-awake.
#include "island/pill/pillviewmodel.h"
#include "features/system/keepawakestate.h"
#include "tests/island/state/areamodules.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "features/media/mediastate.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

MediaSnapshot playing(double elapsed, double duration)
{
    MediaSnapshot s;
    s.bundleIdentifier = QStringLiteral("org.example.Player");
    s.title = QStringLiteral("A <b>song</b> & more");
    s.artist = QStringLiteral("Artist");
    s.playing = true;
    s.durationMicros = duration * 1e6;
    s.elapsedTimeMicros = elapsed * 1e6;
    s.playbackRate = 1;
    return s;
}

// The face to load and its size, in QML.
QString face(const QString& scene)
{
    if (scene.startsWith(QLatin1String("card-")))
        return QStringLiteral("PreviewWithBadges { width: AppModel.compactActivityPreviewWidth; height: 150;"
                              " preview: Component { ActivityPreview { activity: '%1' } } }")
            .arg(scene.mid(5));
    return QStringLiteral("CollapsedPill { width: AppModel.collapsedIslandWidth; height: IslandPill.pillHeight }");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pillpreview <scene> <out.png>\n");
        return 2;
    }
    const QString scene = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    clock.setWallClock(QDateTime(QDate(2027, 3, 15), QTime(9, 41, 7)));
    FakePasteboard pasteboard;
    AppModel::Services services;
    services.pasteboard = &pasteboard;
    FakeKeepAwake keepAwake;
    AppModel model(domains, clock, folder.paths(), services);
    test::AreaModules areas(model, {.keepAwake = &keepAwake});
    NotchGeometry notch;
    notch.screenFrame = {0, 0, 1920, 1080};
    notch.centerX = 960;
    model.setNotchGeometry(notch);

    PillViewModel::Services pillServices;
    pillServices.recognition = [] {
        PillViewModel::Services::Recognition r;
        r.title = QStringLiteral("Night <i>Drive</i>");
        r.artist = QStringLiteral("The Examples");
        r.songAddress = QUrl(QStringLiteral("https://music.example.com/1"));
        return r;
    };
    PillViewModel pill(model, areas.system, areas.calls, areas.timer.focusTimer(), areas.tools.stopwatch(),
                       areas.media.state(), pillServices);

    const QDateTime now = clock.now();
    if (scene == QLatin1String("clock"))
        model.updateSettings([](TarvioSettings& s) { s.closedPillClock = true; s.timeFormat = QStringLiteral("24-Hour"); });
    if (scene == QLatin1String("approach"))
        model.setNotchApproach(true);
    if (scene == QLatin1String("music") || scene == QLatin1String("timer") || scene == QLatin1String("overflow")) {
        areas.media.apply(playing(83, 214));
        areas.timer.focusTimer().startTimer();
        model.updateLiveActivityInputs([&](LiveActivityInputs& in) {
            in.stopwatchStarted = now.addSecs(-754);
            if (scene == QLatin1String("overflow")) {
                in.screenRecordingActive = true;
                in.isAwake = true;
            }
        });
        if (scene == QLatin1String("timer"))
            model.selectMiniActivity(MiniActivity::timer);
    }
    if (scene == QLatin1String("card-timer")) {
        areas.timer.focusTimer().startTimer();
        clock.advance(212);
        areas.timer.focusTimer().pauseTimer();
        areas.media.apply(playing(20, 200));
    }
    if (scene == QLatin1String("card-stopwatch"))
        model.updateLiveActivityInputs([&](LiveActivityInputs& in) { in.stopwatchStarted = now.addSecs(-3725); });
    if (scene == QLatin1String("card-recognition"))
        model.updateLiveActivityInputs([](LiveActivityInputs& in) { in.recognitionVisible = true; in.isAwake = true; });
    if (scene == QLatin1String("card-awake")) {
        areas.system.keepAwakeState().startAwake(now.addSecs(45 * 60), false);
        model.updateLiveActivityInputs([&](LiveActivityInputs& in) { in.stopwatchStarted = now.addSecs(-95); });
    }

    QmlInstance<AppModel>::set(&model);
    areas.publish();
    QmlInstance<PillViewModel>::set(&pill);
    IslandRootModel islandRoot(model, areas.system, clock);
    QmlInstance<IslandRootModel>::set(&islandRoot);
    UiKit kit(clock);

    QQuickView view;
    installUiKit(*view.engine(), kit);
    view.setColor(QColor(0x7a, 0x9c, 0xc6));
    const QByteArray qml = QStringLiteral("import QtQuick\nimport Tarvio.Island\n"
                                          "Item { width: content.width + 80; height: Math.max(content.height + 30, 60)\n"
                                          "  Item { id: content; x: 40; width: face.width; height: face.height\n"
                                          "    %1 } }")
                               .arg(face(scene).replace(QLatin1String("{ width"), QLatin1String("{ id: face; width")))
                               .toUtf8();
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/pillpreview.qml")));
    QObject* root = component.create();
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    view.setContent(QUrl(), &component, root);
    if (scene.startsWith(QLatin1String("card-"))) {
        const auto shown = miniActivityFromRawValue(scene.mid(5));
        model.selectMiniActivity(*shown);
        model.setOtherActivityHover(shown);
    }
    view.show();
    QTimer::singleShot(600, [&] {
        const bool ok = view.grabWindow().save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
