// Qt Quick Test runner for the notes, to-do and teleprompter tabs
// (qml/tst_*.qml), over a model on in-memory defaults.
#include "features/notes/localtodostore.h"
#include "features/notes/notereminderservice.h"
#include "features/notes/parlostore.h"
#include "features/notes/quicknotes.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifications.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_NotesPlugin)

using namespace tarvio;

// Stands for the island's application-wide key handling: counts the key
// presses that reach it.
class AppKeyWitness : public QObject {
    Q_OBJECT
    Q_PROPERTY(int seen READ seen)
public:
    int seen() const { return m_seen; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && qobject_cast<QWindow*>(watched))
            ++m_seen;
        return false;
    }

private:
    int m_seen = 0;
};

class NotesSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One model and kit for the whole run: the singletons outlive every engine.
        static test::TempFolder folder;
        static MemoryDefaultsDomains domains;
        static FakeClock clock;
        static UiKit kit(clock);
        static AppModel model(domains, clock, folder.paths());
        static LocalTodoStore todos(domains.standard(), clock);
        static ParloStore parlo(domains.standard(), clock, folder.path() + "/Tarvio");
        static FakeNotifications desktop;
        static NotificationCentre centre(clock, desktop, {});
        static NativeNotificationPreview preview(centre, {});
        static NoteReminderService reminders(clock, centre, preview, true, {});
        QmlInstance<AppModel>::set(&model);
        QmlInstance<QuickNotes>::set(&model.quickNotes());
        QmlInstance<LocalTodoStore>::set(&todos);
        QmlInstance<ParloStore>::set(&parlo);
        QmlInstance<NoteReminderService>::set(&reminders);
        installUiKit(*engine, kit);
        static AppKeyWitness appKeys;
        static const bool watching = (qApp->installEventFilter(&appKeys), true);
        Q_UNUSED(watching);
        engine->rootContext()->setContextProperty(QStringLiteral("appKeys"), &appKeys);
        // Nothing on the pasteboard until a test copies something.
        QGuiApplication::clipboard()->clear();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tarvio_notes_views, NotesSetup)

#include "quicktest_main.moc"
