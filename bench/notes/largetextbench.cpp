// One large text shown once, in a fresh process: the teleprompter tab with a
// script of the given size, or a bare Qt Quick text view of the same text.
// Prints the time from creating the view to its first frame and the resident
// memory a second later. bench/notes/large-texts runs both side by side.
//   bench_largetext prompter|bare <megabytes>
#include "features/notes/notesmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/apppaths.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/uikit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)

using namespace tarvio;

namespace {

// Paragraphs of ordinary prose, as a real script has.
QString text(double megabytes)
{
    const QString paragraph = QStringLiteral(
        "The speaker reads this line from the screen while the text moves up at an even pace, "
        "one paragraph after the other, until the end of the script.\n");
    QString out;
    const qsizetype want = qsizetype(megabytes * 1024 * 1024);
    out.reserve(want);
    while (out.size() < want)
        out += paragraph;
    return out;
}

long residentKilobytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s prompter|bare <megabytes>\n", argv[0]);
        return 2;
    }
    const bool prompter = QByteArray(argv[1]) == "prompter";
    const QString script = text(std::atof(argv[2]));

    QTemporaryDir root;
    const AppPaths paths = AppPaths::underRoot(root.path());
    QDir().mkpath(paths.dataFolder());
    QFile file(QDir(paths.dataFolder()).filePath(QStringLiteral("parlo.txt")));
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        return 2;
    file.close();

    FakeClock clock;
    MemoryDefaultsDomains domains;
    FakeIslandContext island;
    UiKit kit(clock);
    std::unique_ptr<NotesModule> notes;
    QQuickView view;
    installUiKit(*view.engine(), kit);
    if (prompter) {
        notes = std::make_unique<NotesModule>(clock, domains.standard(), paths, island, NotesModule::Platform{});
        notes->start();
        notes->publish();
    } else {
        view.engine()->rootContext()->setContextProperty(QStringLiteral("script"), script);
    }
    view.resize(820, 420);
    view.setColor(Qt::black);
    view.show();

    QQmlComponent component(view.engine());
    component.setData(prompter ? "import Tarvio.Notes\nParloView { anchors.fill: parent }"
                               : "import QtQuick\nFlickable { anchors.fill: parent; contentHeight: t.height\n"
                                 "  Text { id: t; width: parent.width; wrapMode: Text.Wrap; color: \"white\";\n"
                                 "         font.pixelSize: 30; textFormat: Text.PlainText; text: script } }",
                      QUrl());
    QElapsedTimer timer;
    timer.start();
    auto* item = qobject_cast<QQuickItem*>(component.create(view.rootContext()));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    item->setParentItem(view.contentItem());
    item->setSize(view.size());
    double firstFrame = -1;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrame < 0) {
            firstFrame = timer.nsecsElapsed() / 1e6;
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("%.1f %ld\n", firstFrame, residentKilobytes());
    return firstFrame < 0;
}
