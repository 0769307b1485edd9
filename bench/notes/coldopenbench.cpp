// The notes tab's first open in a fresh process beside a bare web view's
// first show of the same editor page in another (or of an empty page, for
// the engine's own share): from the moment the tab (or the bare view) is made,
// the first frame painted, the longest time the GUI thread did not answer,
// the page loaded in the web view, when that web view was there (the
// notes tab makes it after the tab; from there on it is the page's own load),
// and when the tab (or the bare view) was made.
// One open per process: the script bench/notes/cold runs them, interleaved,
// and takes the medians.
//   bench_notes_cold notes|bare|empty
#include "features/notes/notesmodule.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/apppaths.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/uikit.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)

using namespace tarvio;

namespace {

double coldNow()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QObject* coldFind(QObject* from, const char* name)
{
    return from ? from->findChild<QObject*>(QLatin1String(name)) : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program starts with the OpenGL scene graph.
    if (qgetenv("QT_QUICK_BACKEND") != "software")
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool notesTab = kind == "notes";
    if (!notesTab && kind != "bare" && kind != "empty") {
        std::fprintf(stderr, "usage: %s notes|bare|empty\n", argv[0]);
        return 2;
    }

    QTemporaryDir root;
    const AppPaths paths = AppPaths::underRoot(root.path());
    FakeClock clock;
    MemoryDefaultsDomains domains;
    FakeIslandContext island;
    UiKit kit(clock);
    NotesModule notes(clock, domains.standard(), paths, island, NotesModule::Platform{});
    notes.start();
    notes.publish();
    notes.notes().createNote(QStringLiteral("A note to open\nwith a second line"));

    QFile empty(root.filePath(QStringLiteral("empty.html")));
    if (!empty.open(QIODevice::WriteOnly))
        return 2;
    empty.write("<!doctype html><title>empty</title>");
    empty.close();

    QQuickView view;
    installUiKit(*view.engine(), kit);
    view.engine()->addImportPath(QStringLiteral(TARVIO_BINARY_DIR "/qmlplugins"));
    view.resize(820, 330);
    view.setColor(Qt::black);
    view.show();

    // The program registers its fonts after its first frame, long before a
    // tab opens: the font database is there for the tab (and the bare view).
    registerHandwritingFont();
    // As the program does at idle after its start.
    if (notesTab)
        NotesModule::compileTabAhead(*view.engine());
    std::atomic<double> firstFrame{-1};
    std::atomic<double> start{-1};
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            const double t = coldNow();
            double expected = -1;
            if (start.load() >= 0)
                firstFrame.compare_exchange_strong(expected, t);
        },
        Qt::DirectConnection);

    QQmlComponent component(view.engine());
    const QString editorFolder = QStringLiteral(TARVIO_BINARY_DIR "/share/tarvio/NoteEditor");
    const QString page = kind == "empty" ? empty.fileName() : editorFolder + QStringLiteral("/index.html");
    const QByteArray source =
        notesTab ? QStringLiteral("import Tarvio.Notes\nNotesWorkspaceView { editorFolder: \"%1\" }")
                       .arg(editorFolder)
                       .toUtf8()
                 : QStringLiteral("import QtWebEngine\nWebEngineView { objectName: \"noteEditorView\"; url: \"%1\" }")
                       .arg(QUrl::fromLocalFile(page).toString())
                       .toUtf8();

    double longest = 0, last = 0, shown = -1, made = -1, completed = -1;
    QQuickItem* item = nullptr;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, &app, [&] {
        const double t = coldNow();
        longest = std::max(longest, t - last);
        last = t;
        QObject* web = coldFind(item, "noteEditorView");
        if (item && item->objectName() == QLatin1String("noteEditorView"))
            web = item;
        if (made < 0 && web)
            made = t - start;
        if (shown < 0 && web && !web->property("loading").toBool() && web->property("loadProgress").toInt() == 100) {
            shown = t - start;
            QTimer::singleShot(300, &app, &QCoreApplication::quit);
        }
    });
    // The window settles first; then the tab (or the bare view) is made.
    QTimer::singleShot(1500, &app, [&] {
        start = coldNow();
        last = start;
        beat.start(2);
        // Compiled here, not before: the bare view's import loads the web
        // engine's QML module, which the tab loads after it is made.
        component.setData(source, QUrl());
        // In the window before it completes, as a Loader puts a tab there.
        item = qobject_cast<QQuickItem*>(component.beginCreate(view.rootContext()));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            app.exit(2);
            return;
        }
        item->setParentItem(view.contentItem());
        item->setSize(view.size());
        component.completeCreate();
        const double created = coldNow();
        completed = created - start;
        longest = std::max(longest, created - start);
        last = created;
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    const int code = app.exec();
    if (code != 0)
        return code;
    std::printf("%s %.1f %.1f %.1f %.1f %.1f\n", kind.constData(), firstFrame.load() - start.load(), longest, shown, made,
                completed);
    return shown < 0;
}
