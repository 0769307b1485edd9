#include "features/notes/qml/noteeditorloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QQmlEngine>
#include <QThreadPool>
#include <QTimer>

namespace tarvio {

namespace {
constexpr int kStillWindow = 100; // ms without a frame before one is asked for
} // namespace

NoteEditorLoadState& NoteEditorLoadState::process()
{
    static auto* state = new NoteEditorLoadState; // lives for the process, like the library
    return *state;
}

NoteEditorLoader::NoteEditorLoader(QObject* parent) : QObject(parent)
{
    connect(&NoteEditorLoadState::process(), &NoteEditorLoadState::finished, this, &NoteEditorLoader::loadedChanged);
}

bool NoteEditorLoader::loaded() const
{
    return NoteEditorLoadState::process().stage == NoteEditorLoadState::Stage::done;
}

QString NoteEditorLoader::libraryIn(const QStringList& importPaths)
{
    for (const QString& path : importPaths) {
        if (path.startsWith(QLatin1String("qrc:")) || path.startsWith(QLatin1Char(':')))
            continue;
        const QFileInfo lib(path + QStringLiteral("/Tarvio/NoteEditor/libtarvio_noteeditor.so"));
        if (lib.isFile())
            return lib.absoluteFilePath();
    }
    return {};
}

void NoteEditorLoader::load()
{
    NoteEditorLoadState& state = NoteEditorLoadState::process();
    if (state.stage != NoteEditorLoadState::Stage::idle)
        return;
    QQmlEngine* engine = qmlEngine(this);
    const QString path = engine ? libraryIn(engine->importPathList()) : QString();
    if (path.isEmpty()) {
        state.stage = NoteEditorLoadState::Stage::done;
        Q_EMIT state.finished();
        return;
    }
    state.stage = NoteEditorLoadState::Stage::running;
    QPointer<NoteEditorLoadState> target = &state;
    QThreadPool::globalInstance()->start([path, target] {
        // Kept loaded: the QML import later opens the same library.
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library.load())
            qWarning("The note editor's module did not load ahead: %s", qPrintable(library.errorString()));
        QMetaObject::invokeMethod(QCoreApplication::instance(), [target] {
            if (!target)
                return;
            target->stage = NoteEditorLoadState::Stage::done;
            Q_EMIT target->finished();
        });
    });
}

void NoteEditorLoader::afterNextFrame(QQuickWindow* window)
{
    disconnect(m_frame);
    if (!window || !window->isExposed()) {
        QMetaObject::invokeMethod(this, &NoteEditorLoader::frameShown, Qt::QueuedConnection);
        return;
    }
    // Emitted on the render thread where there is one: queued to this one.
    // The GUI thread may just have waited there for the next frame's
    // synchronization; a turn of the event loop first lets what queued up
    // meanwhile (input, timers) run before the work that follows.
    m_frame = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] { QTimer::singleShot(0, this, &NoteEditorLoader::frameShown); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    // What made the page wait has mostly a frame on its way already; one
    // asked for at once would be drawn beside the work that follows the
    // first, so only a window that stays still is asked for one.
    QTimer::singleShot(kStillWindow, this, [this, window = QPointer<QQuickWindow>(window), ask = ++m_asks] {
        if (window && ask == m_asks && m_frame)
            window->update();
    });
}

} // namespace tarvio
