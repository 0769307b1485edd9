// The real editor page in a web view under the test session's X server:
// loading, edits and commands, stale messages, refused navigation and a
// killed page process.
#include "features/notes/noteeditorbridge.h"
#include "features/notes/noteeditordocument.h"
#include "features/notes/notesworkspace.h"
#include "features/notes/quicknotes.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/storedform.h"
#include "tests/support/wait.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace tarvio;

namespace {

// Focus the editable area and select all of it, as a person would.
const QString kSelectAll = QStringLiteral("(function(){const e=document.querySelector('.ProseMirror');e.focus();"
                                          "getSelection().selectAllChildren(e);})()");

QString binaryDir()
{
    return qEnvironmentVariable("TARVIO_BINARY_DIR");
}

class NoteEditorPageTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeIslandContext island;
    QuickNotes notes{clock, island, {}};
    NoteEditorCommands commands;
    std::unique_ptr<NoteEditorBridge> bridge; // outlives the view that uses it
    QQuickView window;
    QQuickItem* editor = nullptr;
    QObject* view = nullptr;
    QStringList scripts;
    int shown = 0; // calls the page reported done
    int focused = 0; // times the page reported its editor focused

    void open(const QUuid& id, bool fresh = false)
    {
        bridge = std::make_unique<NoteEditorBridge>();
        bridge->setFocusOnLoad(fresh);
        bridge->setPageFolder(binaryDir() + "/share/tarvio/NoteEditor");
        bridge->setLocale("en");
        bridge->setNotes(&notes);
        bridge->setCommands(&commands);
        bridge->setNoteID(storedform::uuidString(id));
        QObject::connect(bridge.get(), &NoteEditorBridge::runScript, [this](const QString& s, int) { scripts << s; });
        QObject::connect(bridge.get(), &NoteEditorBridge::focusRequested, [this] { ++focused; });
        QObject::connect(static_cast<NoteEditorCalls*>(bridge->calls()), &NoteEditorCalls::reported,
                         [this](int, bool ok, const QString&) { shown += ok; });
        QQmlComponent component(window.engine());
        component.setData("import Tarvio.NoteEditor\nRichNoteEditor { width: 400; height: 300 }", QUrl());
        auto* made = qobject_cast<QQuickItem*>(component.beginCreate(window.rootContext()));
        ASSERT_TRUE(made) << component.errorString().toStdString();
        made->setProperty("bridge", QVariant::fromValue<QObject*>(bridge.get()));
        component.completeCreate();
        made->setParentItem(window.contentItem());
        editor = made;
        view = editor->findChild<QObject*>("noteEditorView");
        ASSERT_TRUE(view);
        TARVIO_ASSERT_SOON(bridge->ready(), 20000);
        // The page makes its editor with the first note it is given.
        TARVIO_ASSERT_SOON(shown > 0, 20000);
    }

    const QuickNote& stored(const QUuid& id)
    {
        for (const QuickNote& n : notes.notes())
            if (n.id == id)
                return n;
        static QuickNote none;
        return none;
    }

    void command(const QString& format, const QString& value = {}) { commands.apply(format, value); }

    void TearDown() override
    {
        delete editor;
        QTest::qWait(200);
    }

    void SetUp() override
    {
        window.engine()->addImportPath(binaryDir() + "/qmlplugins");
        window.resize(400, 300);
        window.show();
    }
};

TEST_F(NoteEditorPageTest, EditsAndFormattingComeBackAsValidDocuments)
{
    const QUuid id = notes.createNote("");
    notes.editNote(id, documentFromPlainText("Hello world"));
    open(id);
    TARVIO_ASSERT_SOON(commands.error().isEmpty() && !scripts.isEmpty(), 5000);

    // Select everything and make it bold: the page sends the new document.
    QMetaObject::invokeMethod(editor->findChild<QObject*>("noteEditorView"), "runJavaScript",
                              Q_ARG(QString, kSelectAll));
    QTest::qWait(300);
    command("bold");
    TARVIO_ASSERT_SOON(stored(id).editorDocument && stored(id).editorDocument->json.contains("\"bold\""), 10000);
    EXPECT_TRUE(notedocument::valid(*stored(id).editorDocument));
    EXPECT_EQ(stored(id).text, "Hello world");
    TARVIO_ASSERT_SOON(commands.active().contains("bold"), 5000);
    EXPECT_TRUE(commands.canUndo());

    command("heading");
    TARVIO_ASSERT_SOON(stored(id).editorDocument->json.contains("\"heading\""), 10000);
    command("checklist");
    TARVIO_ASSERT_SOON(stored(id).editorDocument->json.contains("\"taskItem\""), 10000);
    EXPECT_TRUE(notedocument::valid(*stored(id).editorDocument));
    // The list item's paragraph, and the empty paragraph the editor keeps after a list.
    EXPECT_EQ(stored(id).text, "\n\nHello world\n");
    EXPECT_TRUE(commands.error().isEmpty()) << commands.error().toStdString();
}

TEST_F(NoteEditorPageTest, LegacyNoteOpensAsHtmlAndItsFirstEditStoresADocument)
{
    // Leading, doubled and tabbed spaces are the note's text too.
    const QUuid id = notes.createNote("  Old <b>note</b>  and\tmore");
    open(id);
    TARVIO_ASSERT_SOON(!scripts.isEmpty(), 5000);
    EXPECT_TRUE(scripts.last().contains("\"html\":\"<p>  Old &lt;b&gt;note&lt;/b&gt;  and\\tmore</p>\""))
        << scripts.last().toStdString();
    QMetaObject::invokeMethod(view, "runJavaScript",
                              Q_ARG(QString, kSelectAll));
    QTest::qWait(300);
    command("italic");
    TARVIO_ASSERT_SOON(stored(id).editorDocument.has_value(), 10000);
    // The markup-looking text stays text, its spaces as they were.
    EXPECT_EQ(stored(id).text, "  Old <b>note</b>  and\tmore");
    EXPECT_TRUE(notedocument::valid(*stored(id).editorDocument));
}

// Right after "New note" the typing goes into the note, not to the button.
TEST_F(NoteEditorPageTest, ANewNoteTakesTheKeyboard)
{
    const QUuid id = notes.createNote("");
    window.requestActivate();
    open(id, true);
    // Typed once the editor has taken the focus it asked for with the note:
    // keys sent before the page has that note in it have nowhere to go.
    TARVIO_ASSERT_SOON(focused > 0, 10000);
    TARVIO_ASSERT_SOON(QGuiApplication::focusWindow() == &window, 5000);
    QTest::qWait(200);
    for (const char c : std::string("Buy milk"))
        QTest::keyClick(&window, c);
    TARVIO_ASSERT_SOON(stored(id).text == "Buy milk", 10000);
}

TEST_F(NoteEditorPageTest, StaleAndForeignMessagesAreIgnored)
{
    const QUuid id = notes.createNote("");
    open(id);
    const nlohmann::json tree = {{"type", "doc"}, {"content", {{{"type", "paragraph"}}}}};
    const QVariantMap json = QVariant::fromValue(QJsonDocument::fromJson(QByteArray::fromStdString(tree.dump())).object().toVariantMap()).toMap();
    auto change = [&](const QString& note, double revision, const QString& text) {
        bridge->handle({{"type", "change"}, {"noteID", note}, {"revision", revision}, {"json", json}, {"text", text}});
    };
    const QString ours = storedform::uuidString(id);
    change(ours, 1e6, "");
    ASSERT_EQ(bridge->revision(), 1'000'000);
    const auto before = stored(id).modifiedAt;
    change(ours, 1e6, "");                                 // not above the last
    change(storedform::uuidString(QUuid::createUuid()), 2e6, ""); // another note's
    EXPECT_EQ(bridge->revision(), 1'000'000);
    EXPECT_EQ(stored(id).modifiedAt, before);
    change(ours, 2e6, "different");
    EXPECT_EQ(commands.error(), notedocument::corruptMessage());
}

TEST_F(NoteEditorPageTest, NavigationOutsideThePageIsRefused)
{
    const QUuid id = notes.createNote("x");
    open(id);
    const QUrl page = view->property("url").toUrl();
    for (const char* target : {"https://example.org/", "file:///etc/hostname"}) {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QString("location.href = '%1'").arg(target)));
        QTest::qWait(500);
        EXPECT_EQ(view->property("url").toUrl(), page) << target;
    }
    EXPECT_FALSE(bridge->allowNavigation(QUrl("https://example.org/"), true));
    EXPECT_FALSE(bridge->allowNavigation(bridge->pageUrl(), false));
    EXPECT_TRUE(bridge->allowNavigation(bridge->pageUrl(), true));
    EXPECT_FALSE(NoteEditorBridge::allowedRequest(QUrl::fromLocalFile(bridge->pageFolder() + "/../x"), bridge->pageFolder()));
}

// A long note is kept whole however little of it the page lays out: a small
// edit at its start comes back, and is stored, with every other character as
// it was. (The document limits themselves are held by the document's tests.)
TEST_F(NoteEditorPageTest, ALongNoteComesBackWholeAfterASmallEdit)
{
    const QString line = QStringLiteral("A line of the note, long enough to wrap once or twice in a narrow editor: "
                                        "the quick brown fox jumps over the lazy dog, and then some more words.");
    QString text = line;
    while (text.size() < 90'000)
        text += QLatin1Char('\n') + line;
    ASSERT_LE(text.size(), notedocument::maximumTextLength);
    const QUuid id = notes.createNote(text);
    window.requestActivate();
    open(id, true);
    std::optional<QString> sent;
    QObject::connect(static_cast<NoteEditorMessages*>(bridge->messages()), &NoteEditorMessages::received,
                     [&](const QVariantMap& m) {
                         if (m.value("type") == "change")
                             sent = m.value("text").toString();
                     });
    TARVIO_ASSERT_SOON(QGuiApplication::focusWindow() == &window, 5000);
    QTest::qWait(200);
    // On a loaded machine the page may take the keyboard only after the
    // first keys: a key it never saw changes nothing, so it is sent again.
    for (int attempt = 0; attempt < 6 && !sent; ++attempt) {
        QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&window, 'X', Qt::ShiftModifier);
        if (QTest::qWaitFor([&] { return sent.has_value(); }, 5000))
            break;
    }
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(*sent == QLatin1Char('X') + text) << sent->size() << " of " << text.size() + 1;
    notes.flushPendingSave();
    TARVIO_ASSERT_SOON(stored(id).editorDocument.has_value(), 10000);
    EXPECT_TRUE(stored(id).text == QLatin1Char('X') + text);
}

TEST_F(NoteEditorPageTest, AKilledPageProcessReloadsTheNote)
{
    const QUuid id = notes.createNote("");
    notes.editNote(id, documentFromPlainText("survives"));
    open(id);
    const int loads = int(scripts.size());
    const qint64 pid = view->property("renderProcessPid").toLongLong();
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);
    TARVIO_ASSERT_SOON(!bridge->ready(), 10000);
    TARVIO_ASSERT_SOON(bridge->ready() && scripts.size() > loads, 20000);
    EXPECT_TRUE(scripts.last().contains("survives"));
}

} // namespace

int main(int argc, char** argv)
{
    // As the program does: the web engine needs shared contexts and OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the sandbox refuses to run as root
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
