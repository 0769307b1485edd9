// Qt Quick Test runner for the notes, to-do and teleprompter tabs
// (qml/tst_*.qml), over the notes area on a fake island and in-memory
// defaults.
#include "features/notes/notesmodule.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifications.h"
#include "platform/fake/memorydefaults.h"
#include "platform/storedform.h"
#include "tests/support/tempfolder.h"
#include "ui/uikit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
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

// What the tabs asked of the island.
class IslandWitness : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool transientInteraction READ transientInteraction)
public:
    explicit IslandWitness(const FakeIslandContext& island) : m_island(island) {}
    bool transientInteraction() const { return m_island.transient; }

private:
    const FakeIslandContext& m_island;
};

// Makes notes with text, which the tabs themselves never do.
class NoteMaker : public QObject {
    Q_OBJECT
public:
    explicit NoteMaker(QuickNotes& notes) : m_notes(notes) {}
    Q_INVOKABLE QString create(const QString& text) { return storedform::uuidString(m_notes.createNote(text)); }

private:
    QuickNotes& m_notes;
};

class NotesSetup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // One area and kit for the whole run: the singletons outlive every engine.
        static test::TempFolder folder;
        static MemoryDefaultsDomains domains;
        static FakeClock clock;
        static UiKit kit(clock);
        static FakeIslandContext island;
        static FakeNotifications desktop;
        static NotesModule notes(clock, domains.standard(), folder.paths(), island, {.notifications = &desktop});
        static IslandWitness witness(island);
        static NoteMaker maker(notes.notes());
        static const bool started = (notes.start(), notes.publish(), true);
        Q_UNUSED(started);
        // As root the editor refuses to start with its sandbox on; no page
        // here gets as far as the engine, so this only lets it try.
        if (::geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        installUiKit(*engine, kit);
        engine->rootContext()->setContextProperty(QStringLiteral("island"), &witness);
        engine->rootContext()->setContextProperty(QStringLiteral("noteMaker"), &maker);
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
