// The settings window on a real display: size, identity, hide-on-close,
// and one recording through the shortcut recorder.
#include "settings/settingswindow.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "settings/shortcutrecorder.h"
#include "settings/shortcutrecording.h"
#include "model/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakewindowserver.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/keyeventcode.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)

using namespace tarvio;

namespace {

class SettingsWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        model.setSettingsPage(QStringLiteral("Keyboard shortcuts"));
        ShortcutRecorder::setKeyReader(macKeyCodeForKeyEvent);
        QmlInstance<AppModel>::set(&model);
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
        // An engine of the window's own, as when the island has none yet.
        window = std::make_unique<SettingsWindow>(
            model, shell, &windowServer, nullptr, [this](QQmlEngine& engine) { installUiKit(engine, kit); },
            QGuiApplication::primaryScreen());
        ASSERT_EQ(window->status(), QQuickView::Ready) << window->errors().value(0).toString().toStdString();
    }

    void showAndWait()
    {
        window->present(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    static QQuickItem* findItem(QQuickItem* item, const QString& name)
    {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findItem(child, name))
                return found;
        return nullptr;
    }

    QQuickItem* recorderItem(const char* action) const
    {
        return findItem(window->rootObject(), QStringLiteral("shortcutRecorder.") + action);
    }

    static ShortcutRecorder* stateOf(QQuickItem* item)
    {
        return qobject_cast<ShortcutRecorder*>(item->property("recorderState").value<QObject*>());
    }

    void click(QQuickItem* item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    UiKit kit{clock};
    FakeWindowServer windowServer;
    FakePermissions permissions;
    FakeWorkspace workspace;
    int quits = 0;
    SettingsShell shell{model, {&permissions, &workspace, {}, [this] { ++quits; }}};
    SettingsBindings bindings{model};
    SettingsAlertSounds alertSounds{model, nullptr};
    std::unique_ptr<SettingsWindow> window;
};

TEST_F(SettingsWindowTest, SizedFromItsScreenAndKeptWhenClosed)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    const QRect available = screen->availableGeometry();
    const SettingsWindowSize rule = settingsWindowSize(
        ScreenRect{double(available.x()), double(available.y()), double(available.width()), double(available.height())});
    EXPECT_EQ(window->sizeRule(), rule);
    EXPECT_EQ(window->objectName(), QStringLiteral("TarvioSettings"));
    EXPECT_FALSE(window->rendering().active());

    showAndWait();
    // Named and dark-titled for the window manager before it was mapped.
    EXPECT_EQ(windowServer.looks[window->winId()], (DecoratedWindowLook{"TarvioSettings", true, true}));
    EXPECT_TRUE(window->rootObject()->property("surfaceRenderingActive").toBool());
    const QSize outer(int(rule.width), int(rule.height));
    // The title bar counts: the frame, not the content, has the rule's size.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().size() == outer; }, 5000))
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    const QMargins m = window->frameMargins();
    EXPECT_EQ(window->minimumSize(), QSize(int(rule.minimumWidth) - m.left() - m.right(),
                                           int(rule.minimumHeight) - m.top() - m.bottom()));
    EXPECT_TRUE(window->rendering().active());
    EXPECT_TRUE(qAbs(window->frameGeometry().center().x() - available.center().x()) <= 1);

    // given the user moved it
    window->setFramePosition(window->framePosition() + QPoint(-30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->framePosition().x() == available.center().x() - outer.width() / 2 - 30; }, 5000));
    const QRect before = window->frameGeometry();

    // when it is closed and shown again
    QSignalSpy hidden(window.get(), &QWindow::visibleChanged);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->rendering().active());
    EXPECT_FALSE(window->rootObject()->property("surfaceRenderingActive").toBool());
    showAndWait();

    // then it is the same window in the same place
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry() == before; }, 5000))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_TRUE(window->rendering().active());

    if (const QByteArray out = qgetenv("TARVIO_SETTINGS_SCREENSHOT"); !out.isEmpty())
        window->grabWindow().save(QString::fromLocal8Bit(out));
}

TEST_F(SettingsWindowTest, RecordsOneCombinationThroughTheKeyboard)
{
    showAndWait();
    QQuickItem* item = recorderItem("clipboard");
    ASSERT_TRUE(item);
    ShortcutRecorder* state = stateOf(item);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->label(), QString::fromUtf8("⌃⌥V"));
    EXPECT_GE(item->width(), 88);
    QSignalSpy notices(&ShortcutRecordingNotice::instance(), &ShortcutRecordingNotice::changed);

    click(item);
    ASSERT_EQ(notices.count(), 1);
    EXPECT_TRUE(notices.at(0).at(0).toBool());
    EXPECT_EQ(state->label(), QString::fromUtf8("Press shortcut…"));

    // The palette's Control-Option-K is taken: refused, still recording.
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(state->recording());
    EXPECT_EQ(state->helpText(), QStringLiteral("This shortcut is already assigned."));
    EXPECT_EQ(notices.count(), 1);

    // A bare letter goes nowhere: not stored, not typed into the window.
    QTest::keyClick(window.get(), Qt::Key_B);
    EXPECT_TRUE(state->recording());

    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    EXPECT_FALSE(state->recording());
    ASSERT_EQ(notices.count(), 2);
    EXPECT_FALSE(notices.at(1).at(0).toBool());
    EXPECT_EQ(bindingFor(model.settings().globalShortcuts, GlobalShortcutAction::clipboard),
              (GlobalShortcutBinding{11, 6400, true}));
    EXPECT_EQ(state->label(), QString::fromUtf8("⌃⌥⌘B"));

    // The next recording starts without the old refusal; Escape leaves the binding.
    click(item);
    // The English table gives the Linux key names.
    EXPECT_EQ(state->helpText(), QStringLiteral("Click to record. Escape cancels; Backspace or Delete clears."));
    QTest::keyClick(window.get(), Qt::Key_Escape, Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    EXPECT_FALSE(state->recording());
    ASSERT_EQ(notices.count(), 4);
    EXPECT_FALSE(notices.at(3).at(0).toBool());
    EXPECT_EQ(bindingFor(model.settings().globalShortcuts, GlobalShortcutAction::clipboard),
              (GlobalShortcutBinding{11, 6400, true}));
}

TEST_F(SettingsWindowTest, ClosingTheWindowEndsARecording)
{
    showAndWait();
    ShortcutRecorder* state = stateOf(recorderItem("nextSpace"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->label(), QStringLiteral("Not set"));
    QSignalSpy notices(&ShortcutRecordingNotice::instance(), &ShortcutRecordingNotice::changed);
    state->click();
    ASSERT_TRUE(state->recording());

    window->close();

    EXPECT_FALSE(state->recording());
    EXPECT_FALSE(state->monitoring());
    ASSERT_EQ(notices.count(), 2);
    EXPECT_FALSE(notices.at(1).at(0).toBool());
    EXPECT_EQ(model.settings().globalShortcuts, defaultGlobalShortcuts());
}

TEST_F(SettingsWindowTest, FailedRegistrationColoursTheLabel)
{
    ShortcutRecorder* state = stateOf(recorderItem("home"));
    ASSERT_TRUE(state);
    const QColor normal = state->labelColor();
    model.setGlobalShortcutFailures({QStringLiteral("home")});
    EXPECT_EQ(state->labelColor(), QColor::fromRgbF(1.0f, 0.584f, 0.0f));
    EXPECT_EQ(state->helpText(),
              QStringLiteral("This shortcut is used by another application. Choose a different key combination."));
    model.setGlobalShortcutFailures({});
    EXPECT_EQ(state->labelColor(), normal);
}

} // namespace
