// From showing the note editor to the page's "ready", beside a bare web view
// loading an empty local page; each in a fresh view, several rounds.
// Run under a display: build/bench/notes/bench_noteeditor [rounds]
#include "features/notes/noteeditorbridge.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/storedform.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace tarvio;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    QFile empty(dir.filePath("empty.html"));
    empty.open(QIODevice::WriteOnly);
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

    std::vector<double> bare, editor;
    for (int i = 0; i < rounds; ++i) {
        {
            QQmlComponent c(view.engine());
            c.setData(QString("import QtWebEngine\nWebEngineView { width: 400; height: 300; url: \"%1\" }")
                          .arg(QUrl::fromLocalFile(empty.fileName()).toString()).toUtf8(), QUrl());
            QElapsedTimer t;
            t.start();
            auto* item = qobject_cast<QQuickItem*>(c.create());
            item->setParentItem(view.contentItem());
            QTest::qWaitFor([&] { return !item->property("loading").toBool() && item->property("loadProgress").toInt() == 100; }, 20000);
            bare.push_back(t.nsecsElapsed() / 1e6);
            delete item;
        }
        {
            NoteEditorBridge bridge;
            bridge.setPageFolder(TARVIO_BINARY_DIR "/share/tarvio/NoteEditor");
            bridge.setNotes(&notes);
            bridge.setNoteID(storedform::uuidString(id));
            QQmlComponent c(view.engine());
            c.setData("import Tarvio.NoteEditor\nRichNoteEditor { width: 400; height: 300 }", QUrl());
            QElapsedTimer t;
            t.start();
            auto* item = qobject_cast<QQuickItem*>(c.beginCreate(view.rootContext()));
            item->setProperty("bridge", QVariant::fromValue<QObject*>(&bridge));
            c.completeCreate();
            item->setParentItem(view.contentItem());
            QTest::qWaitFor([&] { return bridge.ready(); }, 20000);
            editor.push_back(t.nsecsElapsed() / 1e6);
            delete item;
        }
    }
    const double b = median(bare), e = median(editor);
    std::printf("bare web view, empty page: %8.1f ms (median of %d)\n", b, rounds);
    std::printf("note editor to \"ready\":    %8.1f ms (median of %d)\n", e, rounds);
    std::printf("ratio %.2f (goal: at most 1.5)\n", b > 0 ? e / b : 0.0);
    return b > 0 && e / b <= 1.5 ? 0 : 1;
}
