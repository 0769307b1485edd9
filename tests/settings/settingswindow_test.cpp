// The settings window on a real display: size, identity, hide-on-close,
// and one recording through the shortcut recorder.
#include "settings/settingswindow.h"
#include "settings/controls/alertsoundrow.h"
#include "settings/controls/settingsbindings.h"
#include "settings/pages/featureswitches.h"
#include "settings/pages/settingspagesqml.h"
#include "settings/pages/settingspagetable.h"
#include "settings/pages/settingsreset.h"
#include "settings/settingsdataqml.h"
#include "settings/settingswiring.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakeworkspace.h"
#include "settings/shortcutrecorder.h"
#include "settings/shortcutrecording.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakewindowserver.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/keyeventcode.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <xcb/xcb.h>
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
        ShortcutRecorder::setKeyReader(macKeyCodeForKeyEvent);
        QmlInstance<AppModel>::set(&model);
        QmlInstance<SettingsShell>::set(&shell);
        QmlInstance<SettingsBindings>::set(&bindings);
        QmlInstance<SettingsAlertSounds>::set(&alertSounds);
        QmlInstance<SettingsSidebarModel>::set(&sidebar);
        QmlInstance<FeaturesPageModel>::set(&features);
        QmlInstance<SystemPagesModel>::set(&systemPages);
        QmlInstance<SettingsDataActions>::set(&data);
        QmlInstance<PermissionsPageModel>::set(&permissionsPage);
        QmlInstance<ExtendedSettingsModel>::set(&extended);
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
    int calendarRefreshes = 0;
    std::optional<QString> restoreError;
    SettingsShell::Pages pages{
        [](const QString& page) {
            if (page == QLatin1String("General"))
                return QStringLiteral("Startup, language, menu bar and recovery controls.");
            if (page == QLatin1String("Knock"))
                return QStringLiteral("Modifier taps for quick actions.");
            return QString();
        },
        {},
        [this](const QString& page, TarvioSettings& record) -> std::optional<QString> {
            if (restoreError)
                return restoreError;
            if (page == QLatin1String("Knock"))
                record.extra.knockEnabled = ExtraPreferences().knockEnabled;
            return std::nullopt;
        },
        {}};
    SettingsShell shell{model, {&permissions, &workspace, [this] { ++calendarRefreshes; }, [this] { ++quits; }}, pages};
    SettingsBindings bindings{model};
    SettingsAlertSounds alertSounds{model, nullptr};
    SettingsBindingsSwitches switches{bindings};
    SettingsSidebarModel sidebar{model, model.defaults(), {[this] { shell.openSupportPage(); }, [this] { shell.quit(); }}};
    FakeSettingsPanes panes;
    FeaturesPageModel features{model, &switches, &panes};
    SystemPagesModel systemPages{model, {}};
    SettingsDataActions data{model, shell, {}};
    PermissionsPageModel permissionsPage{shell, {}};
    ExtendedSettingsModel extended{model, {}};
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

TEST_F(SettingsWindowTest, OpeningAMinimisedWindowBringsItBack)
{
    showAndWait();
    // given the user minimised it (it stays visible to Qt, but unmapped)
    window->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isExposed(); }, 5000));
    ASSERT_TRUE(window->isVisible());

    // when something opens the settings again
    window->present(true);

    // then the window is on screen, no longer minimised
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isExposed(); }, 5000));
    EXPECT_FALSE(window->windowStates() & Qt::WindowMinimized);
}

TEST_F(SettingsWindowTest, RecordsOneCombinationThroughTheKeyboard)
{
    model.setSettingsPage(QStringLiteral("Keyboard shortcuts"));
    showAndWait();
    QQuickItem* item = recorderItem("clipboard");
    ASSERT_TRUE(item);
    ShortcutRecorder* state = stateOf(item);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->label(), QString::fromUtf8("Ctrl+Alt+V"));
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
    EXPECT_EQ(state->label(), QString::fromUtf8("Ctrl+Alt+Super+B"));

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
    model.setSettingsPage(QStringLiteral("Keyboard shortcuts"));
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
    model.setSettingsPage(QStringLiteral("Keyboard shortcuts"));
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

// The window manager's view of the title.
QString netWmName(QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return {};
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024),
        nullptr);
    QString name;
    if (r)
        name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    return name;
}

TEST_F(SettingsWindowTest, OpensOnFeaturesAndItsX11TitleFollowsPageAndLanguage)
{
    EXPECT_EQ(shell.page(), QStringLiteral("Features"));
    showAndWait();
    EXPECT_TRUE(QTest::qWaitFor([&] { return netWmName(window.get()) == QLatin1String("Features"); }, 5000))
        << netWmName(window.get()).toStdString();
    EXPECT_EQ(findItem(window->rootObject(), QStringLiteral("pageTitle"))->property("text").toString(),
              QStringLiteral("Features"));
    EXPECT_FALSE(findItem(window->rootObject(), QStringLiteral("restoreSection"))->isVisible());

    // Another part of the program opens a page: the window follows.
    model.setSettingsPage(QStringLiteral("General"));
    EXPECT_EQ(shell.page(), QStringLiteral("General"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return netWmName(window.get()) == QLatin1String("General"); }, 5000));
    EXPECT_EQ(findItem(window->rootObject(), QStringLiteral("pageDetail"))->property("text").toString(),
              QStringLiteral("Startup, language, menu bar and recovery controls."));

    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return netWmName(window.get()) == QLatin1String("Allgemein"); }, 5000))
        << netWmName(window.get()).toStdString();
    EXPECT_EQ(shell.headerTitle(), QStringLiteral("Allgemein"));

    // The header shortens one title, the window keeps the identifier.
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("en"); });
    shell.selectPage(QStringLiteral("Lock Screen & Privacy"));
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Lock Screen & Privacy"));
    EXPECT_EQ(shell.headerTitle(), QStringLiteral("Lock Screen"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return netWmName(window.get()) == QLatin1String("Lock Screen & Privacy"); }, 5000));

    // Arabic mirrors the layout.
    model.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("ar"); });
    EXPECT_TRUE(shell.rightToLeft());
    QQuickItem* sidebar = findItem(window->rootObject(), QStringLiteral("sidebar"));
    EXPECT_GT(sidebar->mapToScene(QPointF(0, 0)).x(), window->width() / 2.0);
}

TEST_F(SettingsWindowTest, BecomingActiveReadsThePermissionsAgain)
{
    permissions.trusted = false;
    showAndWait();
    // In a process of its own the window's first activation is also the
    // application's: let that settle before counting what a later one reads.
    (void)QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }, 2000);
    QCoreApplication::processEvents();
    EXPECT_GE(permissions.reads, 4); // coming on screen reads all four
    const int refreshesBefore = calendarRefreshes;
    EXPECT_GE(refreshesBefore, 1);
    EXPECT_FALSE(shell.accessibilityGranted());

    permissions.trusted = true;
    permissions.camera = true;
    const int before = permissions.reads;
    QSignalSpy changed(&shell, &SettingsShell::permissionsChanged);
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(permissions.reads, before + 4);
    EXPECT_TRUE(shell.accessibilityGranted());
    EXPECT_TRUE(shell.cameraGranted());
    EXPECT_FALSE(shell.microphoneGranted());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(calendarRefreshes, refreshesBefore + 1);
    // Going inactive reads nothing.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(permissions.reads, before + 4);
}

TEST_F(SettingsWindowTest, RestoreAsksFirstAndAFailureShowsInTheStatusLine)
{
    model.updateSettings([](TarvioSettings& s) { s.extra.knockEnabled = !ExtraPreferences().knockEnabled; });
    showAndWait();
    shell.selectPage(QStringLiteral("Knock"));
    EXPECT_TRUE(shell.showsRestore());
    QQuickItem* restore = findItem(window->rootObject(), QStringLiteral("restoreButton"));
    ASSERT_TRUE(restore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return restore->isVisible() && restore->width() > 0; }, 2000));
    click(restore);
    EXPECT_TRUE(shell.confirmPageDefaults());
    EXPECT_EQ(shell.pageConfirmationTitle(), QStringLiteral("Restore defaults? Knock"));
    EXPECT_NE(model.settings().extra.knockEnabled, ExtraPreferences().knockEnabled); // nothing yet
    if (const QByteArray dir = qgetenv("TARVIO_SETTINGS_SHOTS"); !dir.isEmpty()) {
        QTest::qWait(300);
        window->grabWindow().save(QString::fromLocal8Bit(dir) + QStringLiteral("/settings-kit-restore.png"));
    }
    shell.restorePage();
    EXPECT_FALSE(shell.confirmPageDefaults());
    EXPECT_EQ(model.settings().extra.knockEnabled, ExtraPreferences().knockEnabled);

    restoreError = QStringLiteral("The settings could not be restored.");
    const TarvioSettings before = model.settings();
    shell.restoreTimerDefaults();
    EXPECT_EQ(model.settings(), before);
    EXPECT_EQ(shell.status(), *restoreError);
    EXPECT_TRUE(findItem(window->rootObject(), QStringLiteral("statusLine"))->isVisible());
    shell.selectPage(QStringLiteral("General"));
    EXPECT_TRUE(shell.status().isEmpty());
    EXPECT_FALSE(shell.showsRestore()); // no keys in the least form
}

TEST_F(SettingsWindowTest, GuideWalksThePagesAndEndsOnDone)
{
    shell.selectPage(QStringLiteral("General"));
    shell.setGuideOpen(true);
    showAndWait();
    QQuickItem* guide = findItem(window->rootObject(), QStringLiteral("settingsGuide"));
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(shell.guideCounter(), QStringLiteral("1 / 28"));
    EXPECT_FALSE(shell.guideShowsBack());
    if (const QByteArray dir = qgetenv("TARVIO_SETTINGS_SHOTS"); !dir.isEmpty()) {
        QTest::qWait(300);
        window->grabWindow().save(QString::fromLocal8Bit(dir) + QStringLiteral("/settings-kit-guide.png"));
    }
    click(findItem(window->rootObject(), QStringLiteral("guideForward")));
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Appearance"));
    EXPECT_TRUE(shell.guideShowsBack());
    shell.guideBack();
    EXPECT_EQ(model.settingsPage(), QStringLiteral("General"));

    // Outside the guide pages: position 0, Next goes to the second page.
    shell.selectPage(QStringLiteral("Features"));
    EXPECT_TRUE(shell.guideOpen());
    EXPECT_EQ(shell.guidePosition(), 0);
    shell.guideForward();
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Appearance"));

    shell.selectPage(QStringLiteral("Caffeine"));
    EXPECT_EQ(shell.guideForwardTitle(), QStringLiteral("Done"));
    shell.guideForward();
    EXPECT_FALSE(shell.guideOpen());
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Caffeine"));
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(SettingsWindowTest, FooterOpensTheProjectPageAndQuits)
{
    showAndWait();
    click(findItem(window->rootObject(), QStringLiteral("sidebarSupport")));
    ASSERT_EQ(workspace.opened.size(), 1u);
    EXPECT_EQ(workspace.opened[0].scheme(), QStringLiteral("https"));
    EXPECT_EQ(workspace.opened[0].path(), QStringLiteral("/applications/tarvio"));
    shell.openProjectPage();
    EXPECT_EQ(workspace.opened.back(), SettingsShell::projectPage());
    QQuickItem* quit = findItem(window->rootObject(), QStringLiteral("sidebarQuit"));
    // The frame is fitted once the window manager has decorated the window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return quit->mapToScene(QPointF(0, quit->height())).y() <= window->height(); }, 5000));
    click(quit);
    EXPECT_EQ(quits, 1);
}

TEST_F(SettingsWindowTest, OpensOnFeaturesWithCardsWhoseSwitchesWrite)
{
    showAndWait();
    QQuickItem* content = findItem(window->rootObject(), QStringLiteral("pageContent"));
    ASSERT_TRUE(content);
    const FeatureCard* card = nullptr;
    for (const FeatureCard& c : featureCatalog())
        if (c.toggle.exists()) {
            card = &c;
            break;
        }
    ASSERT_TRUE(card);
    QQuickItem* cardItem = findItem(content, QStringLiteral("card.") + card->page.id);
    ASSERT_TRUE(cardItem);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardItem->isVisible() && cardItem->width() > 0; }, 5000));
    if (const QByteArray dir = qgetenv("TARVIO_SETTINGS_SHOTS"); !dir.isEmpty()) {
        QTest::qWait(300);
        window->grabWindow().save(QString::fromLocal8Bit(dir) + QStringLiteral("/settings-wired-test.png"));
    }

    // The card's switch writes through the window's bindings.
    const bool before = card->toggle.read(model.settings());
    click(findItem(cardItem, QStringLiteral("cardState")));
    EXPECT_EQ(card->toggle.read(model.settings()), !before) << card->page.id.toStdString();

    // A failed restore leaves its text; a sidebar pick clears it.
    shell.setStatus(QStringLiteral("The settings could not be restored."));
    QQuickItem* general = findItem(window->rootObject(), QStringLiteral("sidebar.General"));
    ASSERT_TRUE(general);
    click(general);
    EXPECT_EQ(model.settingsPage(), QStringLiteral("General"));
    EXPECT_TRUE(shell.status().isEmpty());

    // Coming back to a page with a view of its own shows that view again.
    shell.selectPage(QStringLiteral("Features"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QQuickItem* again = findItem(content, QStringLiteral("card.") + card->page.id);
            return again && again->isVisible() && again->width() > 0;
        },
        5000));
}

TEST(SettingsShellPages, TakeTheTableResetAndSidebar)
{
    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    const SettingsShell::Pages pages = settingsShellPages(model);

    EXPECT_EQ(pages.detail(QStringLiteral("General")), findSettingsPage(QStringLiteral("General"))->detail);
    EXPECT_TRUE(pages.detail(QStringLiteral("No such page")).isEmpty());
    for (const auto& [page, keys] : SettingsReset::keys())
        EXPECT_TRUE(pages.hasResetKeys(page)) << page.toStdString();
    EXPECT_FALSE(pages.hasResetKeys(QStringLiteral("Features")));

    // Restoring a page puts the record back where the reset rule does.
    const QString page = SettingsReset::keys().begin()->first;
    TarvioSettings record = model.settings();
    record.panelWidth += 40;
    record.extra.knockEnabled = !record.extra.knockEnabled;
    const TarvioSettings expected = SettingsReset::restore(page, record);
    EXPECT_FALSE(pages.restore(page, record).has_value());
    EXPECT_EQ(record, expected);

    const QStringList listed = pages.sidebarPages();
    EXPECT_EQ(listed.value(0), QStringLiteral("Features"));
    for (const QString& never : sidebar::neverListedPages())
        EXPECT_FALSE(listed.contains(never)) << never.toStdString();
}

} // namespace
