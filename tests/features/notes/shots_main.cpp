// Renders the notes, to-do and teleprompter tabs with sample content to PNG
// files, for a person to look at: notes_shots <folder>.
#include "features/notes/localtodostore.h"
#include "features/notes/noteeditordocument.h"
#include "features/notes/notesmodule.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifications.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"
#include "tests/support/tempfolder.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)

using namespace tarvio;

namespace {

void shoot(QQuickView& view, const QString& qml, const QString& file, const std::function<void(QQuickItem*)>& prepare = {},
           int settle = 400)
{
    QQmlComponent component(view.engine());
    component.setData(qml.toUtf8(), QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create(view.rootContext()));
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(view.contentItem());
    item->setSize(view.size());
    QTest::qWait(settle);
    if (prepare)
        prepare(item);
    QTest::qWait(settle);
    view.grabWindow().save(file);
    delete item;
    QTest::qWait(50);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    UiKit kit(clock);
    FakeIslandContext island;
    FakeNotifications desktop;
    NotesModule module(clock, domains.standard(), folder.paths(), island, {.notifications = &desktop});
    module.start();
    module.publish();
    LocalTodoStore& todos = *module.todos();
    ParloStore& parlo = *module.parlo();

    QQuickView view;
    view.setColor(QColor(0, 0, 0));
    installUiKit(*view.engine(), kit);
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.engine()->addImportPath(qEnvironmentVariable("TARVIO_BINARY_DIR") + "/qmlplugins");
    view.resize(620, 300);
    view.show();

    // Notes: a formatted note in the real page, the dialogs, the Trash.
    QuickNotes& notes = module.notes();
    const QUuid shopping = notes.createNote("Groceries");
    const QUuid plan = notes.createNote("");
    const char* planDoc = R"({"type":"doc","content":[
        {"type":"heading","attrs":{"level":2},"content":[{"type":"text","text":"Launch plan"}]},
        {"type":"paragraph","content":[{"type":"text","text":"Ship the "},{"type":"text","marks":[{"type":"bold"}],"text":"notes tab"},
          {"type":"text","text":" with "},{"type":"text","marks":[{"type":"italic"}],"text":"reminders"},{"type":"text","text":" and a "},
          {"type":"text","marks":[{"type":"highlight"}],"text":"Trash"},{"type":"text","text":"."}]},
        {"type":"taskList","content":[
          {"type":"taskItem","attrs":{"checked":true},"content":[{"type":"paragraph","content":[{"type":"text","text":"Editor page"}]}]},
          {"type":"taskItem","attrs":{"checked":false},"content":[{"type":"paragraph","content":[{"type":"text","text":"Screenshots"}]}]}]},
        {"type":"blockquote","content":[{"type":"paragraph","content":[{"type":"text","text":"Kept on this machine."}]}]}]})";
    notes.editNote(plan, *notedocument::make(planDoc).document);
    notes.setNoteReminder(plan, clock.now().addSecs(7200));
    const QUuid old = notes.createNote("Old idea\nfrom last year");
    notes.deleteNote(notes.notes().first());
    notes.setSelectedNoteID(plan);
    Q_UNUSED(shopping);
    Q_UNUSED(old);

    const QString notesView = QStringLiteral("import Tarvio.Notes\nNotesWorkspaceView { editorFolder: \"%1\" }")
                                  .arg(qEnvironmentVariable("TARVIO_BINARY_DIR") + "/share/tarvio/NoteEditor");
    shoot(view, notesView, out + "/notes-editor.png", [](QQuickItem* v) {
        QObject* c = v->property("commands").value<QObject*>();
        QObject* web = v->findChild<QObject*>("noteEditorView");
        qWarning("editor error: %s web %p progress %d size %s", qPrintable(c->property("error").toString()), web,
                 web ? web->property("loadProgress").toInt() : -1,
                 web ? qPrintable(QString("%1x%2").arg(web->property("width").toDouble()).arg(web->property("height").toDouble())) : "");
    }, 4000);
    shoot(view, notesView, out + "/notes-reminder.png", [](QQuickItem* v) {
        QMetaObject::invokeMethod(v->property("workspace").value<QObject*>(), "openReminder");
    }, 1500);
    shoot(view, notesView, out + "/notes-delete.png", [](QQuickItem* v) {
        QMetaObject::invokeMethod(v->property("workspace").value<QObject*>(), "openDeletion");
    }, 1500);
    shoot(view, notesView, out + "/notes-trash.png", [](QQuickItem* v) {
        QMetaObject::invokeMethod(v->property("workspace").value<QObject*>(), "toggleTrash");
    }, 800);

    // To-dos with completed tasks.
    for (const char* t : {"Buy oat milk", "Call the bakery about Saturday", "Water the plants", "Send invoice #42",
                          "Book train tickets"})
        todos.add(QString::fromUtf8(t));
    todos.toggle(todos.archive().tasks[2].id);
    todos.toggle(todos.archive().tasks[3].id);
    shoot(view, QStringLiteral("import Tarvio.Notes\nLocalTodosView { completedExpanded: true }"), out + "/notes-todos.png");

    // The teleprompter, editing and prompting.
    parlo.setScript(QStringLiteral("Good evening, and welcome.\n\nTonight we look at how small tools change the way "
                                   "we work: a note that reminds you, a list that forgets nothing, and a script "
                                   "that scrolls at your pace."));
    shoot(view, QStringLiteral("import Tarvio.Notes\nParloView {}"), out + "/notes-parlo-editing.png",
          [](QQuickItem* v) { v->property("controller").value<QObject*>()->setProperty("editing", true); });
    shoot(view, QStringLiteral("import Tarvio.Notes\nParloView {}"), out + "/notes-parlo-prompting.png",
          [](QQuickItem* v) {
              QObject* c = v->property("controller").value<QObject*>();
              QMetaObject::invokeMethod(c, "toggle");
          }, 1200);
    return 0;
}
