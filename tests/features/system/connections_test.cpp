#include "features/system/audio/connectionsservice.h"
#include "features/system/audio/levelhud.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeoutputdevices.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

OutputDevice out(std::uint32_t id, const char* name) { return {id, "sink" + std::to_string(id), QString::fromUtf8(name)}; }

class ConnectionsTest : public testing::Test {
protected:
    ConnectionsTest()
        : service(clock, island, &devices,
                  {.screenIsLocked = [this] { return locked; },
                   .setDeviceDiscoveryEnabled = [this](bool on) { discovery.push_back(on); }})
    {
        devices.setState(OutputDeviceList{{out(1, "Speakers"), out(2, "HDMI")}, 1});
    }
    void poll(std::vector<OutputDevice> now)
    {
        devices.setState(OutputDeviceList{std::move(now), 1});
        clock.advance(ConnectionsService::pollInterval);
    }
    // "+name" connected, "-name" removed, in the order shown.
    QStringList shown()
    {
        QStringList list;
        for (const IslandBanner& b : island.banners) {
            EXPECT_TRUE(b.verbatimTitle);
            EXPECT_EQ(b.symbol, "headphones");
            EXPECT_EQ(b.isNeutral, b.detail == "Audio device disconnected");
            list << (b.isNeutral ? "-" : "+") + b.title;
        }
        island.banners.clear();
        return list;
    }

    FakeClock clock;
    FakeIslandContext island;
    FakeOutputDevices devices;
    bool locked = false;
    std::vector<bool> discovery;
    ConnectionsService service;
};

} // namespace

TEST_F(ConnectionsTest, Polls_RaiseBannersForOutputsThatCameAndWent)
{
    service.sync();
    EXPECT_TRUE(shown().isEmpty()); // the first reading is silent
    EXPECT_EQ(service.outputs().size(), 2u);

    poll({out(1, "Speakers"), out(2, "HDMI"), out(3, "Buds")});
    EXPECT_EQ(shown(), QStringList{"+Buds"});
    poll({out(1, "Speakers"), out(2, "HDMI")});
    EXPECT_EQ(shown(), QStringList{"-Buds"});
    // a new name under the same id is neither
    poll({out(1, "Speakers (renamed)"), out(2, "HDMI")});
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(service.outputs().front().name, "Speakers (renamed)");
    poll({out(4, "USB"), out(1, "Speakers"), out(5, "Dock")});
    EXPECT_EQ(shown(), (QStringList{"+USB", "+Dock", "-HDMI"}));
    // a failed listing reads as none
    devices.setState(std::nullopt);
    clock.advance(ConnectionsService::pollInterval);
    EXPECT_EQ(shown(), (QStringList{"-USB", "-Speakers", "-Dock"}));
}

TEST_F(ConnectionsTest, LockedOrSwitchedOff_ChangesAreNeverAnnounced)
{
    service.sync();
    locked = true;
    poll({out(1, "Speakers"), out(2, "HDMI"), out(3, "Buds")});
    locked = false;
    poll({out(1, "Speakers"), out(2, "HDMI"), out(3, "Buds")});
    EXPECT_TRUE(shown().isEmpty());

    island.record.extra.connectionAlerts = false;
    service.sync();
    EXPECT_FALSE(service.polling());
    devices.setState(OutputDeviceList{{out(1, "Speakers")}, 1});
    island.record.extra.connectionAlerts = true;
    service.sync();
    poll({out(1, "Speakers")});
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(discovery, (std::vector<bool>{true, true, true}));
}

TEST_F(ConnectionsTest, Select_MakesTheOutputTheDefault)
{
    devices.start();
    service.sync();
    EXPECT_EQ(service.defaultOutput(), 1u);
    service.select(2);
    EXPECT_EQ(devices.defaultWrites(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(service.defaultOutput(), 2u);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ConnectionsTest, ABackendThatTellsOfChangesIsHeardAtOnceAndPolledOnlySlowly)
{
    devices.start();
    service.sync();
    EXPECT_TRUE(shown().isEmpty());
    devices.changeExternally(OutputDeviceList{{out(1, "Speakers"), out(2, "HDMI"), out(3, "Buds")}, 1});
    EXPECT_EQ(shown(), QStringList{"+Buds"});

    // A change the backend missed shows on the slow poll only.
    devices.setState(OutputDeviceList{{out(1, "Speakers"), out(2, "HDMI")}, 1});
    clock.advance(ConnectionsService::pollInterval);
    EXPECT_TRUE(shown().isEmpty());
    clock.advance(ConnectionsService::toldPollInterval - ConnectionsService::pollInterval);
    EXPECT_EQ(shown(), QStringList{"-Buds"});

    service.stop();
    devices.changeExternally(OutputDeviceList{{out(1, "Speakers"), out(4, "Dock")}, 1});
    EXPECT_TRUE(shown().isEmpty()) << "stopped: not listening";
}

TEST_F(ConnectionsTest, SlowReadings_NeverOverlap)
{
    devices.replies().setHeld(true);
    service.sync();
    clock.advance(ConnectionsService::pollInterval * 3);
    EXPECT_EQ(devices.replies().pendingCount(), 1u);
    devices.setState(OutputDeviceList{{out(1, "Speakers"), out(2, "HDMI"), out(3, "Buds")}, 1});
    devices.replies().releaseAll(); // the first, then the one that waited
    devices.replies().releaseAll();
    EXPECT_TRUE(shown().isEmpty()); // both readings saw the same, the first was silent
}

TEST(LevelHudTest, SymbolPercentFillAndDrag)
{
    const struct {
        double level;
        const char* symbol;
        const char* percent;
        double fill; // over 200 points
    } cases[] = {{0, "speaker.slash.fill", "0%", 0},       {0.0005, "speaker.slash.fill", "0%", 10},
                 {0.004, "speaker.wave.2.fill", "0%", 10}, {0.005, "speaker.wave.2.fill", "1%", 10},
                 {0.5, "speaker.wave.2.fill", "50%", 100}, {1.03, "speaker.wave.2.fill", "100%", 200}};
    for (const auto& c : cases) {
        EXPECT_EQ(levelhud::symbol(false, c.level), c.symbol) << c.level;
        EXPECT_EQ(levelhud::percentText(c.level), c.percent) << c.level;
        EXPECT_DOUBLE_EQ(levelhud::fillWidth(c.level, 200), c.fill) << c.level;
    }
    EXPECT_EQ(levelhud::symbol(true, 0), "sun.max.fill");
    for (const auto& [x, level] : std::vector<std::pair<double, double>>{{-20, 0}, {100, 0.5}, {260, 1}})
        EXPECT_DOUBLE_EQ(levelhud::dragLevel(x, 200), level) << x;
}
