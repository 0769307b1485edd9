#include "app/gui/modelbindings.h"

#include "features/system/audio/hudstate.h"
#include "island/state/appmodel.h"
#include "tests/island/state/areamodules.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakeoutputdevices.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvio {
namespace {

// A started model on fakes: the output audio answers at once unless held.
class ModelBindings : public testing::Test {
protected:
    ModelBindings()
    {
        model = std::make_unique<AppModel>(domains, clock, folder.paths(), AppModel::Services{});
        areas = std::make_unique<test::AreaModules>(*model, SystemModule::Platform{.outputAudio = &audio});
        model->start();
        areas->start();
        model->onSettingsChange = [this] { ++settingsCallbacks; };
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakeOutputAudio audio;
    std::unique_ptr<AppModel> model;
    std::unique_ptr<test::AreaModules> areas;
    int settingsCallbacks = 0;
};

// ---- The kit follows the settings ----

class KitFollowsSettings : public ModelBindings {
protected:
    KitFollowsSettings() : kit(clock), source(*model), tiles(source) {}

    UiKit kit;
    AppModelQuickSettingsSource source;
    QuickSettingsModel tiles;
    LocalizerBridge bridge;
};

TEST_F(KitFollowsSettings, AppliesTheRecordAtOnce)
{
    model->updateSettings([](TarvioSettings& s) {
        s.fontStyle = QStringLiteral("Serif");
        s.textScale = 1.1;
        s.trackpadHaptics = false;
        s.language = QStringLiteral("de");
    });
    connectUiKitToModel(kit, *model, {&tiles, &bridge});
    EXPECT_EQ(kit.typography.style(), QStringLiteral("Serif"));
    EXPECT_DOUBLE_EQ(kit.typography.scale(), 1.1);
    EXPECT_FALSE(kit.haptics.enabled());
    EXPECT_FALSE(kit.text.english());
    EXPECT_EQ(bridge.language(), QStringLiteral("de"));
}

TEST_F(KitFollowsSettings, TypographyAndHapticsFollowChanges)
{
    connectUiKitToModel(kit, *model, {&tiles, &bridge});
    QSignalSpy typography(&kit.typography, &Typography::changed);

    model->updateSettings([](TarvioSettings& s) {
        s.fontStyle = QStringLiteral("Monospaced");
        s.textScale = 1.3;
    });
    EXPECT_EQ(kit.typography.style(), QStringLiteral("Monospaced"));
    EXPECT_DOUBLE_EQ(kit.typography.scaled(13), 13 * 1.3);
    EXPECT_EQ(typography.count(), 1);

    // given an unrelated change, when it is saved, then the fonts stay as they are
    model->updateSettings([](TarvioSettings& s) { s.bannerDuration = 7; });
    EXPECT_EQ(typography.count(), 1);

    model->updateSettings([](TarvioSettings& s) { s.trackpadHaptics = false; });
    kit.haptics.performTrackpadFeedback();
    EXPECT_EQ(kit.haptics.ticks(), 0);
    model->updateSettings([](TarvioSettings& s) { s.trackpadHaptics = true; });
    kit.haptics.performTrackpadFeedback();
    EXPECT_EQ(kit.haptics.ticks(), 1);
}

TEST_F(KitFollowsSettings, TranslatorFollowsTheLanguageOnly)
{
    connectUiKitToModel(kit, *model, {&tiles, &bridge});
    const QString key = QStringLiteral("Quick settings");
    ASSERT_NE(Localizer::translate(key, QStringLiteral("de")), key) << "the table has no German for the key";

    model->updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(kit.text.translate(key), Localizer::translate(key, QStringLiteral("de")));
    EXPECT_FALSE(kit.text.english());
    EXPECT_EQ(bridge.language(), QStringLiteral("de"));

    // Other changes do not make every text re-read.
    const int revision = kit.text.revision();
    model->updateSettings([](TarvioSettings& s) { s.textScale = 0.9; });
    EXPECT_EQ(kit.text.revision(), revision);

    model->updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("en"); });
    EXPECT_EQ(kit.text.translate(key), key);
    EXPECT_TRUE(kit.text.english());
    EXPECT_GT(kit.text.revision(), revision);
}

TEST_F(KitFollowsSettings, QuickSettingsReloadOnChangesMadeElsewhere)
{
    connectUiKitToModel(kit, *model, {&tiles, &bridge});
    QSignalSpy data(&tiles, &QAbstractItemModel::dataChanged);
    QSignalSpy reloaded(&tiles, &QuickSettingsModel::settingsChanged);
    const bool before = tiles.data(tiles.index(0), QuickSettingsModel::OnRole).toBool(); // openOnHover

    model->updateSettings([&](TarvioSettings& s) { s.openOnHover = !before; });

    EXPECT_EQ(tiles.data(tiles.index(0), QuickSettingsModel::OnRole).toBool(), !before);
    EXPECT_GE(data.count(), 1);
    EXPECT_EQ(reloaded.count(), 1);
}

// ---- Volume panel ----

class VolumeBindings : public ModelBindings {
protected:
    VolumeBindings()
    {
        audio.setState(OutputAudioState{0.5, false});
        clock.advance(SystemModule::audioPeriod); // the model has read the device
    }

    std::unique_ptr<AppModelVolumePanelBackend> makeBackend(AppModelVolumePanelBackend::ModelAudio ops = {})
    {
        AppModelVolumePanelBackend::Devices devices;
        devices.list = [this] { return deviceList; };
        devices.defaultOutput = [this] { return current; };
        devices.setDefaultOutput = [this](std::uint32_t id) {
            if (failSwitch)
                return false;
            current = id;
            audio.setState(deviceStates.at(id));
            return true;
        };
        return std::make_unique<AppModelVolumePanelBackend>(*model, areas->system.hudState(), &audio, devices, std::move(ops));
    }

    std::vector<VolumePanelBackend::Output> deviceList{{7, QStringLiteral("Speakers")}, {9, QStringLiteral("Headset")}};
    std::map<std::uint32_t, OutputAudioState> deviceStates{{7, {0.5, false}}, {9, {0.2, true}}};
    std::uint32_t current = 7;
    bool failSwitch = false;
};

TEST_F(VolumeBindings, ReadsTheModelsOutputState)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    connectVolumePanel(panel, *backend);
    EXPECT_DOUBLE_EQ(panel.volume(), 0.5);
    EXPECT_FALSE(panel.muted());

    QSignalSpy changed(&panel, &VolumePanelModel::changed);
    audio.changeExternally({0.8, true});
    clock.advance(SystemModule::audioPeriod);
    EXPECT_DOUBLE_EQ(panel.volume(), 0.8);
    EXPECT_TRUE(panel.muted());
    EXPECT_GE(changed.count(), 1);
}

TEST_F(VolumeBindings, SetVolumeWritesTheDeviceAndShowsAtOnce)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    connectVolumePanel(panel, *backend);
    QSignalSpy changed(&panel, &VolumePanelModel::changed);

    panel.setVolume(0.31);
    EXPECT_EQ(audio.volumeWrites(), std::vector<double>{0.31});
    EXPECT_DOUBLE_EQ(panel.volume(), 0.31);
    EXPECT_EQ(panel.percentText(), QStringLiteral("31%"));
    // The device's change notice lets the model read it at once as well.
    EXPECT_GE(changed.count(), 1);

    // The model's next reading takes over with the same value.
    clock.advance(SystemModule::audioPeriod);
    EXPECT_DOUBLE_EQ(areas->system.hudState().outputVolume(), 0.31);
    EXPECT_DOUBLE_EQ(panel.volume(), 0.31);
}

TEST_F(VolumeBindings, VolumeAboveZeroUnmutes)
{
    audio.changeExternally({0.4, true});
    clock.advance(SystemModule::audioPeriod);
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    ASSERT_TRUE(panel.muted());

    panel.setVolume(0.6);
    EXPECT_EQ(audio.muteWrites(), std::vector<bool>{false});
    EXPECT_FALSE(panel.muted());
    EXPECT_DOUBLE_EQ(panel.volume(), 0.6);

    panel.setVolume(0.0); // zero leaves mute alone
    EXPECT_EQ(audio.muteWrites(), std::vector<bool>{false});
}

TEST_F(VolumeBindings, ToggleMuteShowsTheDevicesAnswer)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    connectVolumePanel(panel, *backend);

    panel.toggleMute();
    EXPECT_EQ(audio.muteWrites(), std::vector<bool>{true});
    EXPECT_TRUE(panel.muted());
    EXPECT_EQ(panel.muteLabel(), QStringLiteral("Unmute"));
    EXPECT_DOUBLE_EQ(panel.volume(), 0.5) << "the slider keeps the stored volume";

    panel.toggleMute();
    EXPECT_EQ(audio.muteWrites(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(panel.muted());
}

TEST_F(VolumeBindings, FailedOrUnansweredWritesChangeNothing)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    connectVolumePanel(panel, *backend);
    QSignalSpy changed(&panel, &VolumePanelModel::changed);

    audio.setFailWrites(true);
    panel.setVolume(0.9);
    panel.toggleMute();
    EXPECT_DOUBLE_EQ(panel.volume(), 0.5);
    EXPECT_FALSE(panel.muted());

    // given a write still in flight, when the panel goes away, then the late answer is harmless
    audio.setFailWrites(false);
    audio.replies().setHeld(true);
    panel.setVolume(0.7);
    EXPECT_DOUBLE_EQ(panel.volume(), 0.5);
    EXPECT_EQ(changed.count(), 0);
    backend.reset();
    audio.replies().releaseAll();
}

TEST_F(VolumeBindings, NonFiniteVolumeIsNotWritten)
{
    auto backend = makeBackend();
    backend->setVolume(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(audio.volumeWrites().empty());
    backend->setVolume(1.5);
    EXPECT_EQ(audio.volumeWrites(), std::vector<double>{1.0});
}

TEST_F(VolumeBindings, SwitchingOutputShowsTheNewDevice)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    connectVolumePanel(panel, *backend);
    ASSERT_EQ(panel.outputs().size(), 2);
    EXPECT_TRUE(panel.outputs()[0].toMap().value(QStringLiteral("selected")).toBool());

    EXPECT_TRUE(panel.chooseOutput(9));
    EXPECT_DOUBLE_EQ(panel.volume(), 0.2);
    EXPECT_TRUE(panel.muted());
    EXPECT_TRUE(panel.outputs()[1].toMap().value(QStringLiteral("selected")).toBool());

    failSwitch = true;
    EXPECT_FALSE(panel.chooseOutput(7));
    EXPECT_DOUBLE_EQ(panel.volume(), 0.2);
    EXPECT_TRUE(panel.outputs()[1].toMap().value(QStringLiteral("selected")).toBool());
}

TEST_F(VolumeBindings, WithoutDeviceServiceTheMenuIsEmpty)
{
    AppModelVolumePanelBackend backend(*model, areas->system.hudState(), &audio);
    VolumePanelModel panel(backend);
    EXPECT_TRUE(panel.outputs().isEmpty());
    EXPECT_FALSE(panel.chooseOutput(7));
}

TEST_F(VolumeBindings, MenuTrackingHoldsTheIslandOpen)
{
    auto backend = makeBackend();
    VolumePanelModel panel(*backend);
    panel.menuTracking(true, false);
    EXPECT_TRUE(model->transientInteraction());
    panel.menuTracking(false, false);
    EXPECT_FALSE(model->transientInteraction());
}

TEST_F(VolumeBindings, ModelOperationsTakeOverWhenGiven)
{
    std::vector<double> volumes;
    int mutes = 0;
    std::vector<OutputAudioState> published;
    auto backend = makeBackend({[&] { ++mutes; }, [&](double v) { volumes.push_back(v); },
                                [&](double v, bool m) { published.push_back({v, m}); }});
    VolumePanelModel panel(*backend);
    panel.toggleMute();
    panel.setVolume(0.4);
    EXPECT_EQ(mutes, 1);
    EXPECT_EQ(volumes, std::vector<double>{0.4});
    EXPECT_TRUE(audio.volumeWrites().empty());
    EXPECT_TRUE(audio.muteWrites().empty());

    // A device switch hands the new device's state to the model.
    ASSERT_TRUE(panel.chooseOutput(9));
    ASSERT_FALSE(published.empty());
    EXPECT_EQ(published.front(), (OutputAudioState{0.2, true}));
}

class VolumeDeviceService : public VolumeBindings {
protected:
    VolumeDeviceService()
    {
        service.setState(OutputDeviceList{{{3, "speakers", QStringLiteral("Speakers")},
                                           {5, "headset", QStringLiteral("USB Headset")}},
                                          3});
    }

    static std::vector<std::pair<quint32, bool>> shown(const VolumePanelModel& panel)
    {
        std::vector<std::pair<quint32, bool>> out;
        for (const auto& item : panel.outputs()) {
            const auto map = item.toMap();
            out.push_back({map.value(QStringLiteral("id")).toUInt(), map.value(QStringLiteral("selected")).toBool()});
        }
        return out;
    }

    FakeOutputDevices service;
};

TEST_F(VolumeDeviceService, MenuShowsTheServicesOutputsAndFollowsChanges)
{
    AppModelVolumePanelBackend backend(*model, areas->system.hudState(), &audio, volumePanelDevices(service));
    VolumePanelModel panel(backend);
    EXPECT_TRUE(panel.outputs().isEmpty()) << "nothing read before the service starts";

    service.start();
    panel.reloadOutputs();
    EXPECT_EQ(shown(panel), (std::vector<std::pair<quint32, bool>>{{3, true}, {5, false}}));
    EXPECT_EQ(panel.outputs()[1].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("USB Headset"));

    // A default changed elsewhere and an unplugged device show on the next read.
    service.changeExternally(OutputDeviceList{{{5, "headset", QStringLiteral("USB Headset")}}, 5});
    panel.reloadOutputs();
    EXPECT_EQ(shown(panel), (std::vector<std::pair<quint32, bool>>{{5, true}}));

    // A server gone silent keeps the last list rather than an empty menu.
    service.changeExternally(std::nullopt);
    panel.reloadOutputs();
    EXPECT_EQ(shown(panel), (std::vector<std::pair<quint32, bool>>{{5, true}}));
}

TEST_F(VolumeDeviceService, ChoosingAnOutputSwitchesTheDefault)
{
    AppModelVolumePanelBackend backend(*model, areas->system.hudState(), &audio, volumePanelDevices(service));
    VolumePanelModel panel(backend);
    service.start();
    panel.reloadOutputs();
    service.replies().setHeld(true);

    // given a switch the server has not answered yet
    EXPECT_TRUE(panel.chooseOutput(5));
    // then the menu shows it at once and the server gets it when it answers
    EXPECT_EQ(shown(panel), (std::vector<std::pair<quint32, bool>>{{3, false}, {5, true}}));
    service.replies().releaseAll();
    EXPECT_EQ(service.state()->defaultId, 5u);
    EXPECT_EQ(service.cached().defaultId, 5u);

    // a refused switch shows the real default again once answered
    service.setFailWrites(true);
    EXPECT_TRUE(panel.chooseOutput(3));
    service.replies().releaseAll();
    panel.reloadOutputs();
    EXPECT_EQ(shown(panel), (std::vector<std::pair<quint32, bool>>{{3, false}, {5, true}}));

    // an output the list does not have, and the unknown 0, are refused at once
    service.setFailWrites(false);
    const auto writes = service.defaultWrites();
    EXPECT_FALSE(panel.chooseOutput(42));
    EXPECT_FALSE(panel.chooseOutput(0));
    EXPECT_EQ(service.defaultWrites(), writes);
    EXPECT_EQ(service.replies().pendingCount(), 0u);
}

TEST_F(VolumeDeviceService, WithoutServerTheMenuIsEmpty)
{
    service.setState(std::nullopt);
    service.start();
    AppModelVolumePanelBackend backend(*model, areas->system.hudState(), &audio, volumePanelDevices(service));
    VolumePanelModel panel(backend);
    EXPECT_TRUE(panel.outputs().isEmpty());
    EXPECT_FALSE(panel.chooseOutput(3));
}

} // namespace
} // namespace tarvio
