// One large text shown once, in a fresh process: the teleprompter tab with a
// script of the given size, the notes tab with a note of that size in its
// editor page, or a bare Qt Quick text view of the same text (in the
// prompter's look, or the note's). Prints the time from creating the view to
// the first frame that shows the text and the memory a second later: the
// proportional set size of this process and every process it started (the
// web engine's), so the page's renderer counts too.
// bench/notes/large-texts runs them side by side.
//   bench_largetext prompter|bare|note|barenote <megabytes>
#include "features/notes/noteeditorbridge.h"
#include "features/notes/notesmodule.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/apppaths.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/uikit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <functional>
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

long kilobytesIn(const QString& file, const QByteArray& field)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Proportional set size of this process and all its descendants, in kB;
// each one's on stderr when asked.
long treeKilobytes(bool eachProcess)
{
    QHash<long, long> parent;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const long p = pid.toLong(&ok);
        if (!ok)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(p));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold spaces.
        const QList<QByteArray> rest = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1)
            parent.insert(p, rest[1].toLong());
    }
    const long self = ::getpid();
    long total = 0;
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        long p = it.key();
        while (p > 1 && p != self)
            p = parent.value(p, 0);
        if (p != self)
            continue;
        const long kb = kilobytesIn(QStringLiteral("/proc/%1/smaps_rollup").arg(it.key()), "Pss:");
        total += kb;
        if (eachProcess) {
            QFile comm(QStringLiteral("/proc/%1/cmdline").arg(it.key()));
            const QByteArray line = comm.open(QIODevice::ReadOnly) ? comm.readAll() : QByteArray();
            const QByteArray type = line.mid(line.indexOf("--type=")).split('\0').value(0);
            std::fprintf(stderr, "process %ld %s: %ld kB\n", it.key(),
                         (type.isEmpty() ? line.split('\0').value(0).split('/').last() : type).constData(), kb);
        }
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const bool prompter = kind == "prompter", note = kind == "note", bareNote = kind == "barenote";
    if (argc < 3 || !(prompter || note || bareNote || kind == "bare")) {
        std::fprintf(stderr, "usage: %s prompter|bare|note|barenote <megabytes>\n", argv[0]);
        return 2;
    }
    // As the program starts, with the OpenGL scene graph the web view needs.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    const QString script = text(std::atof(argv[2]));

    QTemporaryDir root;
    const AppPaths paths = AppPaths::underRoot(root.path());
    QDir().mkpath(paths.dataFolder());
    if (prompter) {
        QFile file(QDir(paths.dataFolder()).filePath(QStringLiteral("parlo.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
            return 2;
    }

    FakeClock clock;
    MemoryDefaultsDomains domains;
    FakeIslandContext island;
    UiKit kit(clock);
    std::unique_ptr<NotesModule> notes;
    QQuickView view;
    installUiKit(*view.engine(), kit);
    view.engine()->addImportPath(QStringLiteral(TARVIO_BINARY_DIR "/qmlplugins"));
    if (prompter || note) {
        notes = std::make_unique<NotesModule>(clock, domains.standard(), paths, island, NotesModule::Platform{});
        notes->start();
        notes->publish();
        if (note)
            notes->notes().createNote(script);
    } else {
        view.engine()->rootContext()->setContextProperty(QStringLiteral("script"), script);
    }
    view.resize(820, 420);
    view.setColor(Qt::black);
    view.show();

    QQmlComponent component(view.engine());
    const QByteArray bare = QByteArray("import QtQuick\nFlickable { anchors.fill: parent; contentHeight: t.height\n"
                                       "  Text { id: t; width: parent.width; wrapMode: Text.Wrap; color: \"white\";\n"
                                       "         font.pixelSize: ")
        + (bareNote ? "13" : "30") + "; textFormat: Text.PlainText; text: script } }";
    component.setData(prompter ? QByteArray("import Tarvio.Notes\nParloView { anchors.fill: parent }")
                      : note   ? QByteArray("import Tarvio.Notes\nNotesWorkspaceView { editorFolder: \"" TARVIO_BINARY_DIR
                                            "/share/tarvio/NoteEditor\" }")
                               : bare,
                      QUrl());
    // The 1.5 s before the view is made let the window settle, as a panel
    // does before its tab is made.
    QElapsedTimer timer;
    double firstFrame = -1;
    bool textShown = !note;
    QQuickItem* item = nullptr;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrame < 0 && textShown && timer.isValid()) {
            firstFrame = timer.nsecsElapsed() / 1e6;
            QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(note || bareNote ? 1500 : 0, &app, [&] {
        timer.start();
        item = qobject_cast<QQuickItem*>(component.create(view.rootContext()));
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            app.exit(2);
            return;
        }
        item->setParentItem(view.contentItem());
        item->setSize(view.size());
        if (!note)
            return;
        // The note is shown once the page has taken it and laid it out: the
        // load call reports, then the page answers a script that needs the
        // layout. The next frame carries it.
        auto* laidOut = new QObject(&app);
        QObject::connect(laidOut, &QObject::objectNameChanged, &app, [&] { textShown = true; });
        const QJSValue answer = view.engine()
                                    ->evaluate(QStringLiteral("(function(o) { return function() { o.objectName = 'shown' } })"))
                                    .call({view.engine()->newQObject(laidOut)});
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, &app, [&, poll, answer] {
            auto* bridge = item->findChild<NoteEditorBridge*>();
            QObject* web = item->findChild<QObject*>(QStringLiteral("noteEditorView"));
            if (!bridge || !web)
                return;
            poll->stop();
            QObject::connect(static_cast<NoteEditorCalls*>(bridge->calls()), &NoteEditorCalls::reported, &app,
                             [&, web, answer](int, bool ok, const QString&) {
                                 if (!ok) {
                                     std::fprintf(stderr, "the page refused the note\n");
                                     app.exit(2);
                                     return;
                                 }
                                 QMetaObject::invokeMethod(web, "runJavaScript",
                                                           Q_ARG(QString, QStringLiteral("document.body.scrollHeight")),
                                                           Q_ARG(QJSValue, answer));
                             });
        });
        poll->start(5);
    });
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    const int code = app.exec();
    if (code != 0)
        return code;
    std::printf("%.1f %ld\n", firstFrame, treeKilobytes(qEnvironmentVariableIsSet("TARVIO_BENCH_PROCESSES")));
    return firstFrame < 0;
}
