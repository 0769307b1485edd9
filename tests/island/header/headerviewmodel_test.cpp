// The header's actions against a real model on the fake clock: what each
// click, hover and long press changes, the keyboard action's banner, the
// colour picker's path and the keep-awake popover and menu.
#include "island/header/headerviewmodel.h"

#include "features/system/keepawakestate.h"
#include "features/system/input/keyboardcleaner.h"
#include "features/tools/stopwatch.h"
#include "island/root/panelstate.h"
#include "island/state/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakecolorsampler.h"
#include "platform/fake/fakekeepawake.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class HeaderViewModelTest : public testing::Test {
protected:
    HeaderViewModel::Hooks hooks()
    {
        HeaderViewModel::Hooks h;
        h.cleaner = &cleaner;
        h.colorSampler = &sampler;
        h.openSystemCapture = [this](bool video) {
            calls << QString(video ? "video" : "screenshot") + (model.isExpanded() ? " from the open panel" : "");
        };
        return h;
    }
    AppModel::Services services()
    {
        AppModel::Services s;
        s.pasteboard = &pasteboard;
        return s;
    }
    QVariantMap action(const QString& id) const { return vm.actionMap().value(id).toMap(); }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeKeepAwake keepAwake;
    FakePasteboard pasteboard;
    FakeColorSampler sampler;
    KeyboardCleaner cleaner{clock, nullptr};
    AppModel model{domains, clock, folder.paths(), services()};
    PanelState panel{clock};
    QStringList calls;
    test::AreaModules areas{model, {.keepAwake = &keepAwake}};
    HeaderViewModel vm{model, areas.system, areas.timer.focusTimer(), areas.tools.stopwatch(), panel, clock, hooks()};
};

TEST_F(HeaderViewModelTest, KeyboardActionShowsTheReasonWhenCleaningCannotStart)
{
    model.setExpanded(true);
    panel.setShowCaffeine(true);
    vm.click("keyboard");
    EXPECT_FALSE(panel.showCaffeine()) << "popovers close first";
    // The open panel holds banners back until it closes.
    ASSERT_EQ(model.pendingBanners().size(), 1);
    const IslandBanner& banner = model.pendingBanners().first();
    EXPECT_EQ(banner.title, QStringLiteral("Clean keyboard"));
    EXPECT_EQ(banner.detail, QString::fromLatin1(KeyboardCleaner::unavailableText));
    EXPECT_EQ(banner.symbol, QStringLiteral("keyboard"));
    EXPECT_TRUE(banner.isWarning);
    EXPECT_EQ(banner.preferredWidth, 470);
    EXPECT_TRUE(model.isExpanded()) << "the panel stays open";
    EXPECT_FALSE(action("keyboard").value("selected").toBool());
}

TEST_F(HeaderViewModelTest, ColorPickerCopiesThePickAndCancellingCopiesNothing)
{
    model.setExpanded(true);
    vm.click("colorPicker");
    EXPECT_TRUE(model.transientInteraction());
    EXPECT_FALSE(model.isExpanded()) << "the panel closes before the picker shows";
    ASSERT_TRUE(sampler.pending());
    sampler.answer(std::nullopt);
    EXPECT_FALSE(model.transientInteraction());
    EXPECT_EQ(pasteboard.writeCount(), 0);
    EXPECT_FALSE(model.banner().has_value());

    vm.click("colorPicker");
    sampler.answer(SampledColor{0.2275, 0.4843, 1.0});
    EXPECT_FALSE(model.transientInteraction());
    EXPECT_EQ(pasteboard.items().value(PasteboardType::plainText), QByteArray("#3A7BFF"));
    ASSERT_TRUE(model.banner().has_value());
    EXPECT_EQ(model.banner()->title, QStringLiteral("#3A7BFF"));
    EXPECT_EQ(model.banner()->sampledColorHex, QStringLiteral("#3A7BFF"));
}

TEST_F(HeaderViewModelTest, KeepAwakeClickTogglesAndALongPressOnlyOpensThePopover)
{
    model.setExpanded(true);
    vm.longPress("keepAwake");
    EXPECT_TRUE(panel.showCaffeine());
    vm.click("keepAwake"); // the release that ends the long press
    EXPECT_FALSE(model.isAwake());
    EXPECT_FALSE(panel.caffeineLongPress());

    vm.click("keepAwake");
    EXPECT_TRUE(model.isAwake());
    EXPECT_FALSE(areas.system.keepAwakeState().awakeUntil()) << "a click keeps awake until stopped";
    EXPECT_EQ(model.selectedMiniActivity(), MiniActivity::awake);
    EXPECT_TRUE(action("keepAwake").value("selected").toBool());
    vm.click("keepAwake");
    EXPECT_FALSE(model.isAwake());
}

TEST_F(HeaderViewModelTest, AGrantThatComesLateStillSelectsTheAwakeActivity)
{
    keepAwake.replies().setHeld(true);
    vm.click("keepAwake");
    EXPECT_FALSE(model.isAwake());
    EXPECT_NE(model.selectedMiniActivity(), MiniActivity::awake);
    keepAwake.replies().releaseAll();
    EXPECT_TRUE(model.isAwake());
    EXPECT_EQ(model.selectedMiniActivity(), MiniActivity::awake);
}

TEST_F(HeaderViewModelTest, KeepAwakePopoverAndMenu)
{
    model.updateSettings([](TarvioSettings& s) { s.panelHeight = 205; s.timeFormat = "24-Hour"; });
    panel.setShowCaffeine(true);
    vm.keepAwakeFor(30);
    EXPECT_FALSE(panel.showCaffeine()) << "a preset closes the popover";
    ASSERT_TRUE(areas.system.keepAwakeState().awakeUntil());
    EXPECT_EQ(*areas.system.keepAwakeState().awakeUntil(), clock.now().addSecs(1800));
    const QVariantMap popover = vm.keepAwake();
    EXPECT_EQ(popover.value("untilLine").toString(), QStringLiteral("Until ") + clock.now().addSecs(1800).toLocalTime().toString("HH:mm"));
    EXPECT_EQ(popover.value("scrollHeight").toDouble(), 205 - model.notchGeometry().notchHeight - 62);
    EXPECT_EQ(popover.value("presets").toList().size(), 5);
    EXPECT_EQ(vm.keepAwakeMenu().last().toMap().value("kind").toString(), QStringLiteral("stop"));

    panel.setShowCaffeine(true);
    vm.keepAwakeUntilStopped();
    EXPECT_FALSE(areas.system.keepAwakeState().awakeUntil()) << "until stopped clears the end";
    EXPECT_TRUE(vm.keepAwake().value("untilLine").toString().isEmpty());
    vm.keepAwakeMenuChosen("stop", 0);
    EXPECT_FALSE(model.isAwake());
    EXPECT_NE(vm.keepAwakeMenu().last().toMap().value("kind").toString(), QStringLiteral("stop"));
}

TEST_F(HeaderViewModelTest, CaptureActionsCloseThePanelInTheirOwnOrder)
{
    model.setExpanded(true);
    vm.click("screenshot");
    model.setExpanded(true);
    vm.click("screenRecording");
    EXPECT_EQ(calls, (QStringList{"screenshot", "video from the open panel"}));
    EXPECT_FALSE(model.isExpanded());
}

TEST_F(HeaderViewModelTest, PopoversFollowTheirActions)
{
    vm.hover("battery", true);
    EXPECT_TRUE(panel.showBattery());
    vm.click("battery");
    EXPECT_TRUE(panel.batteryClicked());
    vm.hover("battery", false);
    clock.advance(0.25);
    EXPECT_FALSE(panel.showBattery()) << "leaving still schedules the close";

    vm.hover("statistics", true);
    vm.click("statistics");
    EXPECT_TRUE(panel.showStatistics());
    EXPECT_TRUE(panel.statisticsClicked());
    vm.hover("volume", true);
    EXPECT_TRUE(panel.showVolume());
    EXPECT_FALSE(panel.showStatistics()) << "entering the volume action replaces the open popover";

    vm.secondaryClick("microphone");
    EXPECT_TRUE(panel.showMicrophones());
    vm.hover("microphone", false);
    clock.advance(1);
    EXPECT_TRUE(panel.showMicrophones()) << "the microphone list stays open";
    vm.click("microphone");
    EXPECT_FALSE(panel.showMicrophones());
}

TEST_F(HeaderViewModelTest, SettingAndPinActions)
{
    const bool alerts = model.settings().cameraAlerts;
    vm.click("cameraAlerts");
    EXPECT_EQ(model.settings().cameraAlerts, !alerts);
    vm.click("pin");
    EXPECT_TRUE(model.isPinned());
    EXPECT_TRUE(action("pin").value("selected").toBool());
    EXPECT_EQ(action("pin").value("symbol").toString(), QStringLiteral("pin.fill"));
}

TEST_F(HeaderViewModelTest, StopwatchSlotReadsTheStopwatch)
{
    EXPECT_TRUE(vm.stopwatchLook().value("plainButton").toBool());
    areas.tools.stopwatch().toggle();
    clock.advance(65.7);
    const QVariantMap look = vm.stopwatchLook();
    EXPECT_FALSE(look.value("plainButton").toBool());
    EXPECT_EQ(look.value("time").toString(), QStringLiteral("1:05"));
    EXPECT_EQ(look.value("accessibleName").toString(), QStringLiteral("Stopwatch, 1:05"));
    EXPECT_TRUE(vm.stopwatchRunning());
    EXPECT_TRUE(model.liveActivityInputs().stopwatchStarted.has_value()) << "the pill sees the same stopwatch";
    vm.resetStopwatch();
    EXPECT_TRUE(vm.stopwatchLook().value("plainButton").toBool());
    EXPECT_FALSE(model.liveActivityInputs().stopwatchStarted.has_value());
}

TEST_F(HeaderViewModelTest, APlainClickOnTheLockWidensItWithItsHint)
{
    vm.lockClicked();
    EXPECT_TRUE(vm.showHint());
    EXPECT_EQ(panel.hoveredHeaderAction(), action("lock").value("hoverID").toString());
}

} // namespace
