// From showing the note editor to the page's "ready" (and on to the note
// loaded in it), beside a bare web view loading an empty local page; each in
// a fresh view, rounds interleaved. The waits run a real event loop, as the
// program does, so the page's calls into the program are answered at once.
// Run under a display: build/bench/notes/bench_noteeditor [rounds]
#include "features/notes/noteeditorbridge.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/storedform.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace tarvio;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs the event loop until `done` holds, checked whenever `sender` emits.
template <typename Signal>
bool waitFor(const typename QtPrivate::FunctionPointer<Signal>::Object* sender, Signal signal,
             const std::function<bool()>& done)
{
    if (done())
        return true;
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    // The bare view alone varies by 20 ms run to run, so the medians need many rounds.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;

    QTemporaryDir dir;
    QFile empty(dir.filePath("empty.html"));
    if (!empty.open(QIODevice::WriteOnly))
        return 2;
    empty.write("<!doctype html><title>empty</title>");
    empty.close();

    FakeClock clock;
    FakeIslandContext island;
    QuickNotes notes(clock, island, {});
    const QUuid id = notes.createNote("A note to open");

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral(TARVIO_BINARY_DIR "/qmlplugins"));
    view.resize(420, 300);
    view.show();

    std::vector<double> bare, ready, loaded;
    bool failed = false;
    for (int i = 0; i < rounds; ++i) {
        {
            QQmlComponent c(view.engine());
            c.setData(QString("import QtWebEngine\nWebEngineView { width: 400; height: 300; url: \"%1\" }")
                          .arg(QUrl::fromLocalFile(empty.fileName()).toString()).toUtf8(), QUrl());
            QElapsedTimer t;
            t.start();
            auto* item = qobject_cast<QQuickItem*>(c.create());
            item->setParentItem(view.contentItem());
            QEventLoop loop;
            QTimer poll;
            // The view is QML-only here: its properties, read every millisecond, tell the end.
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!item->property("loading").toBool() && item->property("loadProgress").toInt() == 100)
                    loop.quit();
            });
            poll.start(1);
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            loop.exec();
            bare.push_back(t.nsecsElapsed() / 1e6);
            delete item;
        }
        {
            NoteEditorBridge bridge;
            bridge.setPageFolder(TARVIO_BINARY_DIR "/share/tarvio/NoteEditor");
            bridge.setNotes(&notes);
            bridge.setNoteID(storedform::uuidString(id));
            bool shown = false;
            QObject::connect(static_cast<NoteEditorCalls*>(bridge.calls()), &NoteEditorCalls::reported,
                             [&](int, bool ok, const QString&) { shown = ok; });
            QQmlComponent c(view.engine());
            c.setData("import Tarvio.NoteEditor\nRichNoteEditor { width: 400; height: 300 }", QUrl());
            QElapsedTimer t;
            t.start();
            auto* item = qobject_cast<QQuickItem*>(c.beginCreate(view.rootContext()));
            item->setProperty("bridge", QVariant::fromValue<QObject*>(&bridge));
            c.completeCreate();
            item->setParentItem(view.contentItem());
            failed |= !waitFor(&bridge, &NoteEditorBridge::readyChanged, [&] { return bridge.ready(); });
            ready.push_back(t.nsecsElapsed() / 1e6);
            failed |= !waitFor(static_cast<NoteEditorCalls*>(bridge.calls()), &NoteEditorCalls::reported,
                               [&] { return shown; });
            loaded.push_back(t.nsecsElapsed() / 1e6);
            delete item;
        }
    }
    if (qEnvironmentVariableIsSet("BENCH_ROUNDS"))
        for (size_t i = 0; i < bare.size(); ++i)
            std::printf("round %zu: bare %.0f, ready %.0f, loaded %.0f\n", i + 1, bare[i], ready[i], loaded[i]);
    const double b = median(bare), r = median(ready), l = median(loaded);
    std::printf("bare web view, empty page: %8.1f ms (median of %d)\n", b, rounds);
    std::printf("note editor to \"ready\":    %8.1f ms\n", r);
    std::printf("note loaded in the page:   %8.1f ms\n", l);
    std::printf("ratio %.2f (goal: at most 1.5)\n", b > 0 ? r / b : 0.0);
    if (failed)
        std::printf("a page did not answer in time\n");
    return !failed && b > 0 && r / b <= 1.5 ? 0 : 1;
}
