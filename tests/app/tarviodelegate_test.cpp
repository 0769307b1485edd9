// The application delegate driven against fakes: launch order effects, the
// island's own keys, the menu, recording, the lock and the quit sequence.
#include "app/gui/islandpanel.h"
#include "features/system/power/screenedgeglow.h"
#include "app/gui/tarviodelegate.h"
#include "settings/shortcutrecording.h"
#include "island/state/appmodel.h"
#include "features/clipboard/clipboardhistory.h"
#include "features/clipboard/clipboardmodule.h"
#include "features/shelf/shelfmodule.h"
#include "island/state/onboarding.h"
#include "features/system/screenlockstate.h"
#include "features/windows/spacesservice.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakedesktops.h"
#include "platform/fake/fakefilechooser.h"
#include "platform/fake/fakefilemanager.h"
#include "features/info/activity.h"
#include "settings/pages/secondary/extendedsettings.h"
#include "settings/settingsdata.h"
#include "settings/systempages.h"
#include "settings/pages/tarvio/filespage.h"
#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakeinputmonitor.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakerelauncher.h"
#include "platform/fake/fakescreens.h"
#include "platform/fake/fakesoundplayer.h"
#include "platform/fake/fakestatusitems.h"
#include "platform/fake/fakewindowlist.h"
#include "platform/fake/fakewindowserver.h"
#include "platform/fake/memorydefaults.h"
#include "tests/island/state/areamodules.h"
#include "tests/support/tempfolder.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QDir>
#include <QSignalSpy>
#include <QUuid>
#include <nlohmann/json.hpp>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SettingsPlugin)

using namespace tarvio;

namespace {

// The macOS codes of the keys these tests press; the real reader asks the
// X keyboard.
std::optional<quint32> testKeyCode(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_1: return 18;
    case Qt::Key_K: return 40;
    case Qt::Key_Comma: return 43;
    case Qt::Key_Escape: return 53;
    default: return std::nullopt;
    }
}

class DelegateTest : public testing::Test {
protected:
    void launch(QStringList args = {}, const std::function<void(TarvioSettings&)>& change = {})
    {
        if (change)
            model.updateSettings(change);
        screens.list = {FakeScreens::screen(1, 1512, 982)};
        screens.converter = {QRectF(0, 0, 1512, 982)};
        TarvioDelegate::Platform p;
        p.clock = &clock;
        p.screens = &screens;
        p.windowServer = &windowServer;
        p.windowList = windowList;
        p.input = &input;
        p.hotKeys = &hotKeys;
        p.statusItems = &statusItems;
        p.relauncher = &relauncher;
        p.ownPid = 1;
        p.sounds = &sounds;
        p.spaces = &spaces;
        p.snapPalettePresenting = [this] { return palettePresenting; };
        permissions.trusted = trusted;
        p.permissions = &permissions;
        p.activity = activity;
        p.fileManager = &fileManager;
        p.fileChooser = &chooser;
        p.clipboard = clipboard;
        p.keyCode = testKeyCode;
        p.observeSpaceChanges = [this](std::function<void()> fn) { spaceChanged = std::move(fn); };
        p.prepareEngine = [this](QQmlEngine& engine) { installUiKit(engine, kit); };
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        shelf.publish();
        p.shelf = &shelf.shelf();
        p.areaHotKeys.set(GlobalShortcutAction::previousSpace, [this] { moveToNeighbourSpace(spaces, -1); });
        p.areaHotKeys.set(GlobalShortcutAction::nextSpace, [this] { moveToNeighbourSpace(spaces, 1); });
        island = std::make_unique<IslandModule>(model, clock, areas.system, areas.calls, areas.timer.focusTimer(),
                                                areas.tools.stopwatch(), areas.media.state(),
                                                IslandModule::Platform{.permissions = &permissions},
                                                TarvioDelegate::islandShell(window));
        island->publish();
        args.prepend(QStringLiteral("tarvio"));
        delegate = std::make_unique<TarvioDelegate>(model, areas.system, p, args);
        window = delegate.get();
        delegate->applicationDidFinishLaunching();
        // The greeting and the start tab follow the island's first frame.
        ASSERT_TRUE(QTest::qWaitFor([this] { return delegate->startShown(); }, 5000));
    }

    void press(QWindow* window, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(window, &e);
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeSoundPlayer sounds;
    FakeKeepAwake keepAwake;
    FakeDesktops desktops;
    DesktopSpaces spaces{clock, model, desktops}; // model: kept as a reference only
    AppModel model{domains, clock, folder.paths(), [this] {
                       AppModel::Services s;
                       s.soundPlayer = &sounds;
                       return s;
                   }()};
    test::AreaModules areas{model, {.sounds = &sounds, .keepAwake = &keepAwake, .spaces = &spaces}};
    ShelfModule shelf{clock, model};
    FakeScreens screens;
    FakeWindowServer windowServer;
    std::shared_ptr<FakeWindowList> windowList = std::make_shared<FakeWindowList>(true);
    FakeInputMonitor input;
    FakeHotKeys hotKeys;
    FakeStatusItems statusItems;
    FakeRelauncher relauncher;
    UiKit kit{clock};
    bool trusted = false;
    bool palettePresenting = false;
    FakePermissions permissions;
    FakeFileManager fileManager;
    FakeFileChooser chooser;
    // Made by a test that needs it; alive until the delegate has ended.
    std::unique_ptr<ClipboardModule> clipModule;
    ClipboardHistory* clipboard = nullptr;
    ActivityService* activity = nullptr;
    std::function<void()> spaceChanged;
    // The island's view-models outlive the window that shows them.
    QPointer<TarvioDelegate> window;
    std::unique_ptr<IslandModule> island;
    std::unique_ptr<TarvioDelegate> delegate;

    void TearDown() override
    {
        if (delegate)
            delegate->applicationWillTerminate();
    }
};

TEST_F(DelegateTest, GreetingShowsItsBannerAndSound)
{
    launch();
    ASSERT_TRUE(model.banner());
    EXPECT_TRUE(model.banner()->isGreeting);
    EXPECT_EQ(model.banner()->title, QStringLiteral("Welcome to Tarvio"));
    ASSERT_FALSE(sounds.plays().empty());
    EXPECT_EQ(sounds.plays().front().what, QStringLiteral("Pop"));
}

struct OnboardingCase {
    const char* name;
    bool trusted;
    int guideVersion;
    bool greeting;
    double bannerDuration;
    double wait;       // seconds until the decision acts
    bool guide;        // permission guide (else the feature tour)
};

class OnboardingDecision : public DelegateTest, public testing::WithParamInterface<OnboardingCase> {};

TEST_P(OnboardingDecision, ActsAfterItsWait)
{
    const OnboardingCase& c = GetParam();
    trusted = c.trusted;
    if (c.guideVersion)
        model.defaults().setInteger(QString::fromLatin1(Onboarding::permissionGuideVersionKey), c.guideVersion);
    launch({}, [&](TarvioSettings& s) {
        s.greeting = c.greeting;
        s.bannerDuration = c.bannerDuration;
    });
    const auto acted = [&] { return model.onboardingOpen() || model.whatsNewOpen(); };
    if (c.wait > 0) {
        clock.advance(c.wait - 0.05);
        EXPECT_FALSE(acted()) << "acted before its wait";
        clock.advance(0.1);
    }
    EXPECT_EQ(model.onboardingOpen(), c.guide);
    EXPECT_EQ(model.whatsNewOpen(), !c.guide);
    if (!c.guide && c.greeting) {
        EXPECT_FALSE(model.banner() && model.banner()->isGreeting) << "the greeting was not dismissed";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnboardingDecision,
    testing::Values(OnboardingCase{"FirstRunWaitsForTheGreetingThenGuide", false, 0, true, 2, 3.35, true},
                    OnboardingCase{"TrustedWaitsForALongBannerThenTour", true, 0, true, 8, 8, false},
                    OnboardingCase{"GuideSeenBeforeGoesToTheTour", false, 2, true, 2, 3.35, false},
                    OnboardingCase{"NoGreetingGuideAtOnce", false, 0, false, 5, 0, true},
                    OnboardingCase{"NoGreetingTourAtOnce", true, 0, false, 5, 0, false}),
    [](const testing::TestParamInfo<OnboardingCase>& info) { return std::string(info.param.name); });

TEST_F(DelegateTest, StartTabArguments)
{
    const QString home = QStringLiteral("--island-tab=") + rawValue(IslandTab::clipboard);
    const struct {
        const char* name;
        QStringList args;
        bool expanded;
        bool tour;
    } cases[] = {
        {"OpensTheTab", {home}, true, false},
        {"TourWinsOverTheTab", {home, QStringLiteral("--feature-tour")}, true, true},
        {"OnlyTheFirstPrefixCounts", {QStringLiteral("--island-tab=Nowhere"), home}, false, false},
        {"PrefixMustMatchWholeTab", {home + QStringLiteral("x")}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        delegate.reset();
        model.setExpanded(false);
        model.onboarding().setWhatsNewOpen(false);
        launch(c.args);
        EXPECT_EQ(model.isExpanded(), c.expanded);
        EXPECT_EQ(model.whatsNewOpen(), c.tour);
        if (c.expanded && !c.tour) {
            EXPECT_EQ(model.activeTab(), IslandTab::clipboard);
            EXPECT_FALSE(model.banner()) << "the greeting stays over the opened tab";
        }
    }
}

TEST_F(DelegateTest, IslandKeysUseCtrlForCommand)
{
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    launch();
    int settingsOpened = 0;
    model.onOpenSettings = [&] { ++settingsOpened; };
    QWindow* island = delegate->panel();

    press(island, Qt::Key_1, Qt::ControlModifier);
    EXPECT_TRUE(model.isExpanded());
    EXPECT_EQ(model.activeTab(), IslandTab::home);

    QWindow other;
    press(&other, Qt::Key_Escape);
    EXPECT_TRUE(model.isExpanded()) << "Escape in another window closed the island";
    press(island, Qt::Key_Escape);
    EXPECT_FALSE(model.isExpanded());

    press(&other, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settingsOpened, 1);
    press(island, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(model.commandPaletteOpen()) << "Ctrl-Alt-K is not the palette";
    press(island, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(model.commandPaletteOpen());

    // While a tray menu is open the keys reach the window.
    statusItems.track(QStringLiteral("tarvio.menu-bar-extra"), true);
    press(island, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(DelegateTest, HiddenTabItemOpensTheTabsPage)
{
    launch({}, [](TarvioSettings& s) {
        s.menuBarTabs = {rawValue(IslandTab::clipboard)};
        s.hiddenTabs << rawValue(IslandTab::clipboard);
    });
    int settingsOpened = 0;
    model.onOpenSettings = [&] { ++settingsOpened; };
    const QString item = QStringLiteral("tarvio.menu-bar.") + rawValue(IslandTab::clipboard);
    ASSERT_TRUE(statusItems.items.count(item));
    statusItems.click(item);
    EXPECT_FALSE(model.isExpanded());
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Tabs"));
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(DelegateTest, ShowInDockFollowsIntoTheOpenSettingsWindow)
{
    launch();
    model.onOpenSettings();
    QWindow* settings = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w->objectName() == QLatin1String("TarvioSettings"))
            settings = w;
    }
    ASSERT_TRUE(settings && settings->isVisible());
    model.updateSettings([](TarvioSettings& s) { s.showInDock = true; });
    EXPECT_TRUE(windowServer.inTaskbar[settings->winId()]);
    model.updateSettings([](TarvioSettings& s) { s.showInDock = false; });
    EXPECT_FALSE(windowServer.inTaskbar[settings->winId()]);
}

TEST_F(DelegateTest, SettingsPagesReachTheActivityAndTheFileManager)
{
    MemoryDefaults defaults;
    ActivityService service(clock, defaults, model, nullptr, nullptr);
    model.updateSettings([](TarvioSettings& s) { s.extra.activityEnabled = true; });
    service.sync();
    activity = &service;
    launch();
    model.onOpenSettings();
    ExtendedSettingsModel* extended = QmlInstance<ExtendedSettingsModel>::get();
    ASSERT_TRUE(extended);
    QSignalSpy cleared(&service, &ActivityService::changed);
    extended->clearActivity();
    EXPECT_GE(cleared.size(), 1) << "Delete empties the activity history";
    EXPECT_TRUE(service.history().isEmpty());

    FilesPage* files = QmlInstance<FilesPage>::get();
    ASSERT_TRUE(files);
    ASSERT_TRUE(QDir().mkpath(files->dataFolder()));
    files->showDataFolder();
    ASSERT_EQ(fileManager.folders.size(), 1u) << "Show is a folder call to the file manager";
    EXPECT_EQ(fileManager.folders[0], QStringList{files->dataFolder()});
}

// The settings pages' previews reach the areas that show the real event,
// whatever the page's switches say.
TEST_F(DelegateTest, SettingsPreviewsShowTheirBannersWithTheSwitchesOff)
{
    launch({}, [](TarvioSettings& s) {
        s.batteryAlerts = false;
        s.cameraAlerts = false;
        s.lockScreenIslands = false;
    });
    model.onOpenSettings();
    SystemPagesModel* pages = QmlInstance<SystemPagesModel>::get();
    ASSERT_TRUE(pages);
    struct Case {
        std::function<void()> show;
        const char* title;
        const char* detail;
    };
    const Case cases[] = {
        {[&] { pages->previewBattery(); }, "Low battery", "20% \u00B7 Connect your charger soon."},
        {[&] { pages->previewCamera(); }, "Camera in use", "Camera"},
        {[&] { pages->previewLockIsland(true); }, "Mac locked", "Screen locked"},
        {[&] { pages->previewLockIsland(false); }, "Mac unlocked", "Welcome back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        model.clearBanners();
        c.show();
        ASSERT_TRUE(model.banner().has_value());
        EXPECT_EQ(model.banner()->title, QString::fromUtf8(c.title));
        EXPECT_EQ(model.banner()->detail, QString::fromUtf8(c.detail));
    }
}

// An imported history past the limit is trimmed once it replaces the clips.
TEST_F(DelegateTest, AnImportedHistoryKeepsTheClipLimit)
{
    clipModule = std::make_unique<ClipboardModule>(clock, folder.paths(), model, ClipboardModule::Platform{});
    clipboard = &clipModule->history();
    launch();
    model.onOpenSettings();
    SettingsDataActions* data = QmlInstance<SettingsDataActions>::get();
    ASSERT_TRUE(data);
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 30; ++i)
        list.push_back({{"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                        {"text", "clip " + std::to_string(i)}, {"createdAt", 1e9 - i}, {"pinned", i == 29}});
    const nlohmann::json backup = {{"formatVersion", 1}, {"createdAt", 1e9},
                                   {"settings", {{"clipboardLimit", 20}, {"clipboardRetentionDays", 0}}},
                                   {"clips", list}, {"shelf", nlohmann::json::array()}, {"notes", nlohmann::json::array()}};
    chooser.answer = folder.write("backup.json", QByteArray::fromStdString(backup.dump()));
    data->importBackup();
    ASSERT_EQ(model.settings().clipboardLimit, 20);
    const QList<Clip>& kept = clipboard->clips();
    ASSERT_EQ(kept.size(), 21) << "twenty unpinned and the pinned one";
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const Clip& c) { return c.pinned; }));
}

TEST_F(DelegateTest, MenuKeepAwakeIsReleasedAtQuit)
{
    launch();
    const auto entries = statusItems.menus.at(QStringLiteral("tarvio.menu-bar-extra"))();
    const auto awake = std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.id == "awake"; });
    ASSERT_NE(awake, entries.end());
    EXPECT_EQ(awake->icon, QStringLiteral("cup.and.saucer"));
    statusItems.choose(QStringLiteral("tarvio.menu-bar-extra"), QStringLiteral("awake"));
    ASSERT_TRUE(model.isAwake());
    EXPECT_EQ(statusItems.menus.at(QStringLiteral("tarvio.menu-bar-extra"))()[3].icon,
              QStringLiteral("cup.and.saucer.fill"));
    delegate->applicationWillTerminate();
    EXPECT_FALSE(model.isAwake());
    EXPECT_FALSE(keepAwake.isHeld());
    EXPECT_EQ(keepAwake.releaseCount(), 1);
}

TEST_F(DelegateTest, RecordingWithdrawsEveryHotKeyUntilItEnds)
{
    launch();
    ASSERT_FALSE(hotKeys.registered.empty());
    ShortcutRecordingNotice::instance().post(true);
    EXPECT_TRUE(hotKeys.registered.empty());
    // Control-Option-Space, the open-island default, reaches nothing now.
    EXPECT_FALSE(hotKeys.press(49, 6144));
    ShortcutRecordingNotice::instance().post(false);
    EXPECT_FALSE(hotKeys.registered.empty());
    EXPECT_TRUE(hotKeys.press(49, 6144));
}

TEST_F(DelegateTest, SpaceHotKeysMoveToTheNeighbourOnly)
{
    desktops.setState(DesktopState{3, 0});
    launch({}, [](TarvioSettings& s) {
        s.globalShortcuts[rawValue(GlobalShortcutAction::previousSpace)] = {123, 0x1800, true};
        s.globalShortcuts[rawValue(GlobalShortcutAction::nextSpace)] = {124, 0x1800, true};
    });
    ASSERT_TRUE(hotKeys.press(123, 0x1800));
    EXPECT_TRUE(desktops.requests.empty()) << "moved before the first desktop";
    ASSERT_TRUE(hotKeys.press(124, 0x1800));
    EXPECT_EQ(desktops.requests, std::vector<int>{1});
    desktops.setState(DesktopState{3, 2});
    hotKeys.press(124, 0x1800);
    EXPECT_EQ(desktops.requests, std::vector<int>{1}) << "moved past the last desktop";
}

TEST_F(DelegateTest, DesktopSwitchReplacesTheIslandAndAnnouncesTheSpace)
{
    desktops.setState(DesktopState{3, 0});
    // A returning user, so no guide or tour holds the panel open.
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    launch({}, [](TarvioSettings& s) {
        s.spaceChangeAlerts = true;
        s.greeting = false;
    });
    ASSERT_TRUE(spaceChanged);
    screens.list = {FakeScreens::screen(1, 1920, 1080)};
    screens.converter = {QRectF(0, 0, 1920, 1080)};
    desktops.switchTo(1);
    spaceChanged();
    QCoreApplication::processEvents();
    // Placed at once on the screen it now finds, without an animation.
    const ScreenRect surface = delegate->panel()->surfaceFrame();
    EXPECT_DOUBLE_EQ(surface.x + surface.width / 2, 960);
    EXPECT_TRUE(delegate->panel()->windowFrame() == surface);
    clock.advance(0.5);
    ASSERT_TRUE(model.banner());
    EXPECT_TRUE(model.banner()->isSpaceChange);
}

TEST_F(DelegateTest, LockingEndsTheGlowAndALockedBatteryEventShowsNone)
{
    launch();
    ASSERT_TRUE(areas.system.onBatteryScreenGlow);
    areas.system.onBatteryScreenGlow(BatteryScreenGlowPolicy::Tone::green);
    QQuickWindow* glow = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w != delegate->panel() && w->isVisible())
            glow = qobject_cast<QQuickWindow*>(w);
    }
    ASSERT_TRUE(glow) << "no glow window";
    areas.system.screenLockState().setScreenIsLocked(true);
    const auto visibleGlows = [&] {
        int n = 0;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            n += w != delegate->panel() && w->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(visibleGlows(), 0);
    areas.system.onBatteryScreenGlow(BatteryScreenGlowPolicy::Tone::red);
    EXPECT_EQ(visibleGlows(), 0);
}

TEST_F(DelegateTest, MenuClosingReportsThePointer)
{
    launch();
    const ScreenRect surface = delegate->panel()->surfaceFrame();
    input.move(screens.converter.pointToQt({surface.x + surface.width / 2, surface.y + surface.height / 2}));
    // The model last heard "outside", as when a menu took the pointer away.
    model.pointerChanged(false, false, std::nullopt);
    ASSERT_FALSE(model.pointerInsidePanel());
    statusItems.track(QStringLiteral("tarvio.menu-bar-extra"), true);
    statusItems.track(QStringLiteral("tarvio.menu-bar-extra"), false);
    EXPECT_TRUE(model.pointerInsidePanel());
}

TEST_F(DelegateTest, LayoutPaletteKeepsTheIslandOutUntilItGoes)
{
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    launch({}, [](TarvioSettings& s) { s.greeting = false; });
    IslandPanel* panel = delegate->panel();
    ASSERT_TRUE(panel->isVisible());
    const ScreenRect surface = panel->surfaceFrame();
    input.move(screens.converter.pointToQt({surface.x + surface.width / 2, surface.y + surface.height / 2}));
    delegate->refreshPointerPosition(false);
    ASSERT_TRUE(model.pointerInsidePanel());

    palettePresenting = true;
    delegate->snapPaletteChanged();
    EXPECT_FALSE(panel->isVisible()) << "the island stayed over the palette";
    EXPECT_FALSE(model.pointerInsidePanel()) << "the island kept its hover under the palette";
    // Neither a new placement nor the periodic check brings it back meanwhile.
    delegate->updatePanelFrame(false);
    delegate->refreshVisibility();
    EXPECT_FALSE(panel->isVisible());

    palettePresenting = false;
    delegate->snapPaletteChanged();
    EXPECT_TRUE(panel->isVisible()) << "the island did not come back after the palette";
}

TEST_F(DelegateTest, AWindowGoingFullScreenHidesTheIslandWithNothingTicking)
{
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    windowServer.tellsCompositor = true;
    model.start();
    launch({}, [](TarvioSettings& s) {
        s.greeting = false;
        s.hideInFullscreen = true;
    });
    IslandPanel* panel = delegate->panel();
    ASSERT_TRUE(panel->isVisible());
    // At rest the checks need no tick: it stops after one turn.
    clock.advance(AppModel::tickPeriod);
    ASSERT_FALSE(model.ticking());
    const int ticks = model.tickCount();
    // Fake time creeps while the capture runs on its thread.
    const auto untilSoon = [&](const std::function<bool()>& done) {
        return QTest::qWaitFor([&] {
            clock.advance(0.01);
            return done();
        }, 5000);
    };

    ListedWindow player;
    player.owner = 42;
    player.bounds = QRect(0, 0, 1512, 982);
    player.fullscreen = true;
    windowList->set({player});
    ASSERT_TRUE(untilSoon([&] { return !panel->isVisible(); })) << "the island stayed over the full-screen window";
    EXPECT_EQ(model.tickCount(), ticks) << "it took a tick to see it";
    // Hidden, the pointer is asked for on the tick again (the island comes back on hover).
    EXPECT_TRUE(model.ticking());

    windowList->set({});
    EXPECT_TRUE(untilSoon([&] { return panel->isVisible(); })) << "the island did not come back";
}

TEST_F(DelegateTest, TrayMenuShowsWorkingShortcutsStateAndMissingServices)
{
    launch();
    const auto entries = statusItems.menus.at(QStringLiteral("tarvio.menu-bar-extra"))();
    const auto find = [&](const char* id) {
        return *std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
    };
    EXPECT_EQ(find("toggle").shortcut, QStringLiteral("Ctrl+Alt+Space")) << "not the binding that opens it";
    EXPECT_EQ(find("palette").shortcut, QStringLiteral("Ctrl+Alt+K"));
    EXPECT_TRUE(find("awake").checkable);
    EXPECT_FALSE(find("awake").checked);
    EXPECT_FALSE(find("updates").enabled) << "an entry without its service looks usable";
    EXPECT_TRUE(find("settings").enabled);
}

TEST_F(DelegateTest, PanelTakesTheKeyboardFromItsHotKeyAndGivesItBack)
{
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    launch({}, [](TarvioSettings& s) { s.greeting = false; });
    const std::uintptr_t island = delegate->panel()->winId();
    QCoreApplication::processEvents();
    EXPECT_EQ(windowServer.focusRequests, 0) << "the resting pill asked for the keyboard";

    // Opened by the model alone (as hovering does): no keyboard.
    model.toggleExpanded(std::nullopt);
    QCoreApplication::processEvents();
    EXPECT_EQ(windowServer.focusRequests, 0);
    model.toggleExpanded(std::nullopt);
    QCoreApplication::processEvents();

    ASSERT_TRUE(hotKeys.press(49, 6144));
    QCoreApplication::processEvents();
    ASSERT_TRUE(model.isExpanded());
    EXPECT_EQ(windowServer.focused, island);
    EXPECT_TRUE(windowServer.acceptsFocus[island]);
    // The same keys close it, and the keyboard goes back.
    ASSERT_TRUE(hotKeys.press(49, 6144));
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.isExpanded());
    EXPECT_EQ(windowServer.focused, 0u);
    EXPECT_FALSE(windowServer.acceptsFocus[island]);
}

TEST_F(DelegateTest, OutsideClickClosesThePanelUnlessAFileDropHoldsIt)
{
    trusted = true;
    model.defaults().setBool(QString::fromLatin1(Onboarding::featureTourCompletedKey), true);
    launch({}, [](TarvioSettings& s) { s.greeting = false; });
    model.toggleExpanded(std::nullopt);
    ASSERT_TRUE(model.isExpanded());
    input.move(QPointF(20, 900));
    shelf.shelf().beginFileDrop();
    input.press();
    EXPECT_TRUE(model.isExpanded()) << "a click during a file drop closed the panel";
    model.setTransientInteraction(false);
    input.press(InputMonitor::Button::right);
    EXPECT_FALSE(model.isExpanded());
}

TEST_F(DelegateTest, FirstStartGuideShowsItsTitleAndLaterAnswersIt)
{
    launch({}, [](TarvioSettings& s) { s.greeting = false; });
    ASSERT_TRUE(model.onboardingOpen());
    QQuickItem* root = delegate->panel()->rootObject();
    ASSERT_TRUE(root);
    QPointer<QQuickItem> guide;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        guide = root->findChild<QQuickItem*>(QStringLiteral("permissionGuide"));
        return guide && guide->isVisible();
    }, 3000)) << "the island shows no permission guide";
    auto* title = guide->findChild<QQuickItem*>(QStringLiteral("guideTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Permission setup"));
    auto* later = guide->findChild<QQuickItem*>(QStringLiteral("guideHeaderLater"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->property("text").toString(), QStringLiteral("Later"));
    QMetaObject::invokeMethod(later, "clicked");
    EXPECT_FALSE(model.onboardingOpen());
    EXPECT_EQ(model.onboarding().answeredPermissionGuideVersion(), Onboarding::permissionGuideVersion);
    // The tour comes next over the open panel, with its own way out, and
    // the guide leaves the island.
    ASSERT_TRUE(model.whatsNewOpen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guide || !guide->isVisible(); }, 3000));
    QQuickItem* skip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (skip = root->findChild<QQuickItem*>(QStringLiteral("tourLeading"))); }, 3000));
    EXPECT_TRUE(skip->isVisible());
    EXPECT_EQ(skip->property("text").toString(), QStringLiteral("Skip"));
    QMetaObject::invokeMethod(skip, "clicked");
    EXPECT_FALSE(model.whatsNewOpen());
}

} // namespace
