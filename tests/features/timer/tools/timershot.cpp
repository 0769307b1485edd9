// Renders the timer tab in one state to a PNG on the island's dark surface:
//   tarvio_timer_shot out.png <state> [character]
// states: presets custom running pomodoro picture completed setup week sheet
#include "features/timer/characterpainter.h"
#include "features/timer/focustimer.h"
#include "features/timer/qml/timerqml.h"
#include "features/timer/timermodule.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "model/companions.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_TimerPlugin)

using namespace tarvio;

namespace {

// All nineteen designs walking, resting and blinking.
int sheet(const QString& out)
{
    const QStringList names = companionCharacterNames();
    const int cell = 96;
    QImage image(cell * 7, (cell + 16) * 9 + 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(12, 12, 14));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(255, 255, 255, 150));
    for (int i = 0; i < names.size(); ++i) {
        const int row = (i / 7) * 3;
        const int col = i % 7;
        const struct {
            double t;
            bool resting;
        } states[] = {{0.35, false}, {1.2, true}, {4.1 * 200 + 0.05, false}};
        for (int s = 0; s < 3; ++s) {
            const QRectF box(col * cell, (row + s) * (cell + 16) + 16, cell, cell);
            companion::paintCharacter(p, box, names[i], states[s].t, states[s].resting, false);
            p.drawText(QRectF(box.x(), box.y() - 15, cell, 14), Qt::AlignCenter,
                       names[i] + (s == 0 ? QString() : s == 1 ? QStringLiteral(" rest") : QStringLiteral(" blink")));
        }
    }
    p.end();
    return image.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_timer_shot out.png state [character]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    if (state == QLatin1String("sheet"))
        return sheet(out);

    QTemporaryDir home;
    MemoryDefaultsDomains defaults;
    FakeClock clock;
    clock.setWallClock(QDateTime(QDate(2026, 6, 3), QTime(14, 20), Qt::LocalTime));
    FakeIslandContext island;
    TimerModule module(clock, defaults.standard(), AppPaths::underRoot(home.path()), island, {});
    module.start();
    const QString character = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Panda");
    island.updateSettings([&](TarvioSettings& s) { s.pomodoroCharacter = character; });
    FocusTimer& timer = module.focusTimer();
    FocusStatistics stats;
    stats.total = 37;
    stats.today = 2;
    stats.streak = 4;
    const QDateTime now = clock.now();
    const int counts[] = {1, 0, 3, 5, 2, 0, 2};
    for (int i = 0; i < 7; ++i)
        stats.history[FocusTimer::focusDayKey(now.addDays(i - 6))] = counts[i];
    timer.setStatistics(stats);

    const auto pomodoroMode = [&](bool on) {
        TimerState t = timer.timer();
        t.pomodoro = on;
        timer.setTimer(t);
    };
    TimerModel& timerModel = module.tab();
    PomodoroCompanionItem::setCharactersFolder(home.filePath(QStringLiteral("Tarvio/Characters")));
    if (state == QLatin1String("running")) {
        timer.setTimerDuration(10);
        timer.startTimer();
        clock.advance(200.4);
    } else if (state == QLatin1String("pomodoro") || state == QLatin1String("picture")) {
        if (state == QLatin1String("picture")) {
            QDir().mkpath(home.filePath(QStringLiteral("Tarvio/Characters")));
            const QString pic = home.filePath(QStringLiteral("Tarvio/Characters/ME.png"));
            QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(120, 200, 255));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(20, 20, 160, 160));
            p.setBrush(Qt::white);
            p.drawEllipse(QRectF(60, 70, 25, 30));
            p.drawEllipse(QRectF(115, 70, 25, 30));
            p.setBrush(QColor(30, 30, 40));
            p.drawEllipse(QRectF(68, 80, 12, 14));
            p.drawEllipse(QRectF(123, 80, 12, 14));
            p.setPen(QPen(QColor(30, 30, 40), 6, Qt::SolidLine, Qt::RoundCap));
            p.drawArc(QRectF(70, 100, 60, 40), 200 * 16, 140 * 16);
            p.end();
            img.save(pic);
            island.updateSettings([&](TarvioSettings& s) {
                s.pomodoroCustomImagePath = pic;
                s.pomodoroCharacter = QStringLiteral("Custom");
            });
        }
        pomodoroMode(true);
        timerModel.startCard(false);
        clock.advance(312.6);
    } else if (state == QLatin1String("completed")) {
        pomodoroMode(true);
        timerModel.startCard(false);
        clock.advance(25 * 60 + 1);
    } else if (state == QLatin1String("setup") || state == QLatin1String("week")) {
        pomodoroMode(true);
        timer.setTimerDuration(25);
    }

    QmlInstance<TimerModel>::set(&timerModel);
    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("state"), state}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window
import Tarvio.Timer

Window {
    id: w
    property string state
    width: 640
    height: 320
    visible: true
    color: "#101012"
    Rectangle {
        id: surface
        objectName: "surface"
        x: 10; y: 10
        width: 620; height: 300
        radius: 22
        color: "black"
        Loader {
            id: view
            x: 10; y: 10
            width: 600; height: 280
            source: "qrc:/qt/qml/Tarvio/Timer/TimerView.qml"
            onLoaded: {
                if (w.state === "custom") item.customTimer = true
                if (w.state === "week") item.showingWeek = true
            }
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    int code = 1;
    QTimer::singleShot(700, [&] {
        const QImage image = window->grabWindow();
        code = image.save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
