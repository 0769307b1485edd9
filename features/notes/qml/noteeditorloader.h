#pragma once

#include <QObject>
#include <QQuickWindow>
#include <QStringList>
#include <QtQml/qqml.h>

namespace tarvio {

// Loads the note editor's module, and the web engine it links, on a worker
// thread the first time a page asks: the loader's work (hundreds of
// libraries to map and relocate) then never holds up the GUI thread, and
// every later page finds the module in memory. Once per process.
// The process's one load, told to every loader on the GUI thread.
class NoteEditorLoadState : public QObject {
    Q_OBJECT

public:
    enum class Stage { idle, running, done };
    Stage stage = Stage::idle;
    static NoteEditorLoadState& process();

Q_SIGNALS:
    void finished();
};

class NoteEditorLoader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    explicit NoteEditorLoader(QObject* parent = nullptr);
    bool loaded() const;
    // Starts the load unless it has run; `loaded` turns true when it ends,
    // also when it failed (making the view then reports the failure).
    Q_INVOKABLE void load();

    // Emits frameShown() once `window` has shown its next frame, so work
    // that follows does not hold that frame back (nor, with few cores, the
    // drawing of it). At once where no window is on screen.
    Q_INVOKABLE void afterNextFrame(QQuickWindow* window);

    // The editor module's library under the first import path that has it;
    // empty when none has (then the view is made straight away).
    static QString libraryIn(const QStringList& importPaths);

Q_SIGNALS:
    void loadedChanged();
    void frameShown();

private:
    QMetaObject::Connection m_frame;
    int m_asks = 0;
};

} // namespace tarvio
