#include "features/system/qml/volumepanel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>

namespace tarvio {
namespace {

class FakeVolumeBackend final : public VolumePanelBackend {
public:
    double outputVolume() const override { return volume; }
    bool outputMuted() const override { return muted; }
    void toggleMute() override { muted = !muted; }
    void setVolume(double v) override { volume = v; }
    void setTransientInteraction(bool on) override { transient = on; }
    void pointerChanged(bool inside) override { pointer.push_back(inside); }
    std::vector<Output> outputs() const override { return devices; }
    std::uint32_t defaultOutput() const override { return current; }
    bool setDefaultOutput(std::uint32_t id) override
    {
        if (failSwitch)
            return false;
        current = id;
        return true;
    }
    double systemVolume() const override { return deviceVolume; }
    bool systemMuted() const override { return deviceMuted; }
    void setOutputState(double v, bool m) override
    {
        volume = v;
        muted = m;
    }

    double volume = 0.5;
    bool muted = false;
    bool transient = false;
    std::vector<bool> pointer;
    std::vector<Output> devices{{7, QStringLiteral("Speakers")}, {9, QStringLiteral("Headset")}};
    std::uint32_t current = 7;
    bool failSwitch = false;
    double deviceVolume = 0.2;
    bool deviceMuted = true;
};

TEST(VolumePercent, TruncatesAndHoldsToRange)
{
    struct Case {
        const char* name;
        double volume;
        const char* text;
    };
    for (const Case& c : {Case{"just_below_full", 0.999, "99%"}, Case{"full", 1.0, "100%"},
                          Case{"step_value", 0.29, "29%"}, Case{"zero", 0.0, "0%"},
                          Case{"nan", std::numeric_limits<double>::quiet_NaN(), "0%"}, Case{"above", 1.7, "100%"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(volume::percentText(c.volume), QString::fromLatin1(c.text));
    }
}

TEST(VolumePanelModelTest, MuteLooks)
{
    FakeVolumeBackend backend;
    VolumePanelModel model(backend);
    EXPECT_EQ(model.muteSymbol(), QStringLiteral("speaker.wave.2.fill"));
    EXPECT_EQ(model.muteLabel(), QStringLiteral("Mute"));
    model.toggleMute();
    EXPECT_EQ(model.muteSymbol(), QStringLiteral("speaker.slash.fill"));
    EXPECT_EQ(model.muteLabel(), QStringLiteral("Unmute"));
    EXPECT_EQ(model.percentText(), QStringLiteral("50%")); // the stored volume stays shown
}

TEST(VolumePanelModelTest, OutputsMarkTheDefaultDevice)
{
    FakeVolumeBackend backend;
    VolumePanelModel model(backend);
    const QVariantList outputs = model.outputs();
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_TRUE(outputs[0].toMap().value("selected").toBool());
    EXPECT_FALSE(outputs[1].toMap().value("selected").toBool());
    EXPECT_EQ(outputs[1].toMap().value("title").toString(), QStringLiteral("Headset"));
}

TEST(VolumePanelModelTest, SwitchingDevicePublishesItsStateAtOnce)
{
    FakeVolumeBackend backend;
    VolumePanelModel model(backend);
    QSignalSpy changed(&model, &VolumePanelModel::changed);
    EXPECT_TRUE(model.chooseOutput(9));
    EXPECT_DOUBLE_EQ(backend.volume, 0.2);
    EXPECT_TRUE(backend.muted);
    EXPECT_GE(changed.count(), 1);
    EXPECT_TRUE(model.outputs()[1].toMap().value("selected").toBool());
}

TEST(VolumePanelModelTest, FailedSwitchLeavesTheModelAlone)
{
    FakeVolumeBackend backend;
    backend.failSwitch = true;
    VolumePanelModel model(backend);
    EXPECT_FALSE(model.chooseOutput(9));
    EXPECT_DOUBLE_EQ(backend.volume, 0.5);
    EXPECT_FALSE(backend.muted);
    EXPECT_TRUE(model.outputs()[0].toMap().value("selected").toBool());
}

TEST(VolumePanelModelTest, MenuTrackingKeepsTheIslandOpen)
{
    FakeVolumeBackend backend;
    VolumePanelModel model(backend);
    model.menuTracking(true, true);
    EXPECT_TRUE(backend.transient);
    model.menuTracking(false, false);
    EXPECT_FALSE(backend.transient);
    EXPECT_EQ(backend.pointer, (std::vector<bool>{true, false}));
}

TEST(VolumePanelModelTest, EmptyDeviceListGivesNoItems)
{
    FakeVolumeBackend backend;
    backend.devices.clear();
    backend.current = 0;
    VolumePanelModel model(backend);
    EXPECT_TRUE(model.outputs().isEmpty());
}

} // namespace
} // namespace tarvio
