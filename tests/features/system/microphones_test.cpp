#include "features/system/audio/microphones.h"
#include "tests/island/state/modelrig.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

InputDevice mic(const char* uid, const char* name, bool muted, double volume = 0.8)
{
    return {QString::fromLatin1(uid), QString::fromLatin1(name), muted, volume};
}

class MicrophonesTest : public testing::Test {
protected:
    AppModel& start(std::vector<InputDevice> devices)
    {
        rig.input.setDevices(std::move(devices));
        return rig.start();
    }
    std::vector<bool> muteStates() const
    {
        std::vector<bool> states;
        for (const InputDevice& d : *rig.input.currentDevices())
            states.push_back(d.muted);
        return states;
    }
    test::ModelRig rig;
};

TEST_F(MicrophonesTest, MixedDevices_MuteAll_ThenUnmuteRestoresEachExactly)
{
    AppModel& m = start({mic("alsa_input.usb", "USB Mic", false), mic("alsa_input.pci", "Built-in", true)});
    // given one source the user had muted
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(muteStates(), (std::vector{true, true}));
    EXPECT_TRUE(rig.system->microphoneMute().muted());
    EXPECT_EQ(rig.bannerTitle(), "Microphone muted");
    EXPECT_EQ(m.banner()->detail, "USB Mic");
    const auto saved = rig.system->microphoneMute().restoreRecord();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved.at("alsa_input.usb").front().value, 0.0);
    EXPECT_EQ(saved.at("alsa_input.pci").front().value, 1.0);

    m.dismissBanner();
    rig.system->microphoneMute().toggleMicrophone();
    // then the user's own mute survives, the other comes back on
    EXPECT_EQ(muteStates(), (std::vector{false, true}));
    EXPECT_FALSE(rig.system->microphoneMute().muted());
    EXPECT_EQ(rig.bannerTitle(), "Microphone on");
    EXPECT_TRUE(rig.system->microphoneMute().restoreRecord().empty());
}

TEST_F(MicrophonesTest, MutedElsewhere_WithNothingSaved_UnmutesAll)
{
    start({mic("a", "A", true), mic("b", "B", true)});
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(muteStates(), (std::vector{false, false}));
    EXPECT_EQ(rig.bannerTitle(), "Microphone on");
}

TEST_F(MicrophonesTest, SecondMute_KeepsTheFirstSavedState)
{
    start({mic("a", "A", true), mic("b", "B", false)});
    rig.system->microphoneMute().toggleMicrophone(); // saves a=muted, b=on
    std::vector<InputDevice> devices = *rig.input.currentDevices();
    devices[1].muted = false; // b turned on elsewhere
    rig.input.setDevices(devices);
    rig.system->microphoneMute().toggleMicrophone(); // mutes b again; the record keeps the first states
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(muteStates(), (std::vector{true, false}));
}

TEST_F(MicrophonesTest, NothingToMute_OrARefusingDevice_ShowsTheUnsupportedNotice)
{
    struct Case {
        const char* name;
        std::vector<InputDevice> devices;
        const char* refused;
    };
    const Case cases[] = {
        {"no_devices", {}, nullptr},
        {"device_refuses_mute", {mic("a", "A", false), mic("b", "B", false)}, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ModelRig local;
        local.input.setDevices(c.devices);
        if (c.refused)
            local.input.refuseWrites(QString::fromLatin1(c.refused));
        AppModel& m = local.start();
        local.system->microphoneMute().toggleMicrophone();
        ASSERT_TRUE(m.hasBanner());
        EXPECT_EQ(m.banner()->title, "Microphone");
        EXPECT_EQ(m.banner()->symbol, "mic.badge.xmark");
        EXPECT_TRUE(m.banner()->isWarning);
        EXPECT_FALSE(local.system->microphoneMute().toggleInFlight());
    }
}

TEST_F(MicrophonesTest, SecondToggleWhileRunning_DoesNothing_AndHoldsThePeriodicRefresh)
{
    AppModel& m = start({mic("a", "A", false)});
    rig.input.replies().setHeld(true);
    const int lists = rig.input.listCount();
    rig.system->microphoneMute().toggleMicrophone();
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(rig.input.listCount(), lists + 1);
    m.toggleExpanded(std::optional<IslandTab>(IslandTab::home));
    rig.clock.advance(5.0); // the tenth tick would refresh the list
    EXPECT_EQ(rig.input.listCount(), lists + 1);
    while (rig.input.replies().releaseAll() > 0) {
    }
    EXPECT_FALSE(rig.system->microphoneMute().toggleInFlight());
    EXPECT_EQ(muteStates(), (std::vector{true}));
}

TEST_F(MicrophonesTest, Muting_CancelsSongRecognitionFirst_UnmutingDoesNot)
{
    start({mic("a", "A", false)});
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(rig.recognitionCancels, 1);
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(rig.recognitionCancels, 1);
}

TEST_F(MicrophonesTest, OverlappingChanges_RunInTurn_SoTheRestoreStaysExact)
{
    // given one source the user had muted, and recognition unmuting while
    // the toggle's mute is still being written
    start({mic("a", "A", false), mic("b", "B", true)});
    MicrophoneMute& mute = rig.system->microphoneMute();
    rig.input.replies().setHeld(true);
    std::vector<std::vector<bool>> after;
    auto record = [&](std::vector<InputDevice> d) {
        std::vector<bool> states;
        for (const InputDevice& x : d)
            states.push_back(x.muted);
        after.push_back(states);
    };
    mute.setMuted(true, record);
    mute.setMuted(false, record);
    mute.setMuted(true, record);
    EXPECT_TRUE(mute.changeInFlight());
    while (rig.input.replies().releaseAll() > 0) {
    }
    EXPECT_FALSE(mute.changeInFlight());
    EXPECT_EQ(after, (std::vector<std::vector<bool>>{{true, true}, {false, true}, {true, true}}));
    // the last mute saved the states from before it, so one more unmute is exact
    rig.input.replies().setHeld(false);
    mute.setMuted(false, record);
    EXPECT_EQ(muteStates(), (std::vector{false, true}));
    EXPECT_TRUE(mute.restoreRecord().empty());
}

TEST_F(MicrophonesTest, DamagedRestoreRecord_ReadsAsEmpty)
{
    rig.domains.memoryStandard().setData(QString::fromLatin1(MicrophoneMute::restoreKey), "{not json");
    EXPECT_TRUE(decodeMicrophoneRestore(QByteArray(100000, '[')).empty()); // too deep to build
    start({mic("a", "A", true)});
    EXPECT_TRUE(rig.system->microphoneMute().restoreRecord().empty());
    rig.system->microphoneMute().toggleMicrophone();
    EXPECT_EQ(muteStates(), (std::vector{false}));
}

} // namespace
