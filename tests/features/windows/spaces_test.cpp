// The Spaces snapshot, names and navigation over desktops on fakes.
#include "features/windows/spacesservice.h"
#include "features/windows/windowsmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "model/spaces.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace tarvio;
using nlohmann::json;

namespace {

json space(json id, int type = 0, json uuid = nullptr)
{
    json s = {{"ManagedSpaceID", id}, {"type", type}};
    if (!uuid.is_null())
        s["uuid"] = uuid;
    return s;
}
json display(const std::string& id, json spaces, json current)
{
    return {{"Display Identifier", id}, {"Spaces", spaces}, {"Current Space", {{"ManagedSpaceID", current}}}};
}

TEST(SpacesSnapshot, RejectsAnyIrregularity)
{
    const json ok = display("A", json::array({space(1), space(2)}), 1);
    json manySpaces = json::array();
    for (int i = 1; i <= 129; ++i)
        manySpaces.push_back(space(i));
    struct Case {
        const char* what;
        json input;
        bool decodes;
    } cases[] = {
        {"plain", json::array({ok}), true},
        {"empty list", json::array(), false},
        {"33 displays", json::array(), false},
        {"no Spaces", json::array({{{"Display Identifier", "A"}, {"Current Space", {{"ManagedSpaceID", 1}}}}}), false},
        {"empty Spaces", json::array({display("A", json::array(), 1)}), false},
        {"129 Spaces", json::array({display("A", manySpaces, 1)}), false},
        {"same display twice", {ok, ok}, false},
        {"same Space on two displays", {ok, display("B", json::array({space(1)}), 1)}, true},
        {"no type", json::array({display("A", json::array({json::object({{"ManagedSpaceID", 1}})}), 1)}), false},
        {"text type", json::array({display("A", json::array({json::object({{"ManagedSpaceID", 1}, {"type", "0"}})}), 1)}), false},
        {"current left out", json::array({display("A", json::array({space(1, 2), space(2)}), 1)}), false},
        {"current missing", json::array({display("A", json::array({space(1)}), 9)}), false},
        {"id 0", json::array({display("A", json::array({space(0)}), 0)}), false},
        {"id -5", json::array({display("A", json::array({space(-5)}), -5)}), false},
        {"id 1.5", json::array({display("A", json::array({space(1.5)}), 1.5)}), false},
        {"id as text", json::array({display("A", json::array({space("12")}), "12")}), false},
        {"largest id", json::array({display("A", json::array({space(18446744073709551615ull)}), 18446744073709551615ull)}), true},
        {"uuid of 201", json::array({display("A", json::array({space(1, 0, std::string(201, 'u'))}), 1)}), false},
        {"uuid with a tab", json::array({display("A", json::array({space(1, 0, "a\tb")}), 1)}), false},
        {"numeric uuid is empty", json::array({display("A", json::array({space(1, 0, 7)}), 1)}), true},
        {"empty display id", json::array({display("", json::array({space(1)}), 1)}), false},
        {"not an array", json::object(), false},
    };
    for (int i = 0; i < 33; ++i)
        cases[2].input.push_back(display("D" + std::to_string(i), json::array({space(1)}), 1));
    for (const Case& c : cases)
        EXPECT_EQ(SpacesSnapshot::decode(c.input).has_value(), c.decodes) << c.what;

    json big = json::array();
    for (int d = 0; d < 32; ++d) {
        json spaces = json::array();
        for (int i = 1; i <= 128; ++i)
            spaces.push_back(space(i));
        big.push_back(display("D" + std::to_string(d), spaces, 1));
    }
    EXPECT_TRUE(SpacesSnapshot::decode(big)) << "32 displays of 128 Spaces";
}

TEST(SpacesSnapshot, PositionsNumbersAndIdentities)
{
    const json input = {display("A", json::array({space(10), space(11, 4, "FS-UUID"), space(12), space(13, 2), space(14)}), 12),
                        display("B", json::array({space(20), space(21, 7)}), 20)};
    const auto d = SpacesSnapshot::decode(input);
    ASSERT_TRUE(d);
    const auto& a = (*d)[0].spaces;
    ASSERT_EQ(a.size(), 4) << "type 2 is left out";
    EXPECT_EQ(a[1].kind, ManagedSpace::Kind::fullscreen);
    EXPECT_EQ(a[1].position, 2);
    EXPECT_EQ(a[1].identity, QStringLiteral("FS-UUID"));
    EXPECT_EQ(a[2].position, 3);
    EXPECT_EQ(a[2].desktopNumber, 2) << "full-screen Spaces do not count as desktops";
    EXPECT_EQ(a[2].identity, QStringLiteral("A:desktop:2"));
    EXPECT_EQ(a[3].position, 4);
    EXPECT_EQ(a[3].desktopNumber, 3);
    const auto& b = (*d)[1].spaces;
    EXPECT_EQ(b[0].desktopNumber, 4) << "desktops are numbered across displays";
    EXPECT_EQ(b[0].identity, QStringLiteral("B:desktop:1"));
    EXPECT_EQ(b[1].kind, ManagedSpace::Kind::unknown);
    EXPECT_EQ(b[1].identity, QStringLiteral("session:B:21"));

    // Lookup, neighbours and the next step.
    EXPECT_EQ(SpacesSnapshot::display(*d, "a", false)->id, QStringLiteral("A")) << "ignoring case";
    EXPECT_FALSE(SpacesSnapshot::display(*d, "C", true)) << "no Main entry";
    const auto main = SpacesSnapshot::decode(json::array({display("Main", json::array({space(1), space(2), space(3)}), 1)}));
    ASSERT_TRUE(main);
    EXPECT_FALSE(SpacesSnapshot::display(*main, "C", false));
    EXPECT_EQ(SpacesSnapshot::display(*main, "C", true)->id, QStringLiteral("Main"));
    const ManagedSpacesDisplay m = (*main)[0];
    EXPECT_FALSE(m.neighbor(-1));
    EXPECT_EQ(m.neighbor(2)->id, 3u);
    EXPECT_FALSE(m.neighbor(3));
    EXPECT_EQ(SpaceNavigationPlan::nextOffset(m, 3), 1);
    EXPECT_EQ(SpaceNavigationPlan::nextOffset(m, 1), 0);
    EXPECT_EQ(SpaceNavigationPlan::nextOffset(m, 99), std::nullopt);
}

TEST(SpaceNames, CleaningAndTitles)
{
    EXPECT_EQ(SpaceNamePolicy::clean("  Mail \n"), QStringLiteral("Mail"));
    EXPECT_TRUE(SpaceNamePolicy::clean(QString(64, 'x')));
    EXPECT_FALSE(SpaceNamePolicy::clean(QString(65, 'x')));
    EXPECT_FALSE(SpaceNamePolicy::clean("Ma\nil"));
    EXPECT_EQ(SpaceNamePolicy::clean("   "), QString());

    std::map<QString, QString> names;
    for (int i = 0; i < 600; ++i)
        names[QStringLiteral("k%1").arg(i, 3, 10, QLatin1Char('0'))] = QStringLiteral(" n ");
    names[QString()] = "x";
    names[QString(201, 'k')] = "x";
    names["blank"] = "  ";
    const auto cleaned = SpaceNamePolicy::cleanMap(names);
    EXPECT_EQ(cleaned.size(), 512u);
    EXPECT_EQ(cleaned.begin()->first, QStringLiteral("k000"));
    EXPECT_EQ(cleaned.begin()->second, QStringLiteral("n"));
    EXPECT_EQ(cleaned.count("blank"), 0u);
}

// Desktops that follow requests after a number of reads, or never, or jump
// somewhere else.
class StepDesktops final : public Desktops {
public:
    DesktopState state{4, 0};
    bool follows = true;
    std::optional<int> jumpTo;
    std::vector<int> requests;
    int reads = 0;
    void read(std::function<void(std::optional<DesktopState>)> done) override
    {
        ++reads;
        done(available ? std::optional(state) : std::nullopt);
    }
    void setChangeHandler(std::function<void()>) override {}
    void requestDesktop(int index) override
    {
        requests.push_back(index);
        if (jumpTo)
            state.current = *jumpTo;
        else if (follows)
            state.current = index;
    }
    bool available = true;
};

struct SpacesRig {
    FakeClock clock;
    FakeIslandContext island;
    StepDesktops desktops;
    DesktopSpaces spaces{clock, island, desktops};
    void run(double seconds)
    {
        for (int i = 0; i < int(seconds * 100); ++i)
            clock.advance(0.01);
    }
};

TEST(DesktopSpacesService, CachesUnforcedReadsAndRecovers)
{
    SpacesRig rig;
    rig.spaces.refresh(false, [](auto) {});
    rig.clock.advance(0.5);
    rig.spaces.refresh(false, [](auto) {});
    EXPECT_EQ(rig.desktops.reads, 1);
    rig.spaces.refresh(true, [](auto) {});
    EXPECT_EQ(rig.desktops.reads, 2);

    rig.desktops.available = false;
    std::optional<ManagedSpacesDisplay> shown{ManagedSpacesDisplay{}};
    rig.spaces.refresh(true, [&](auto d) { shown = d; });
    EXPECT_FALSE(shown);
    EXPECT_FALSE(rig.spaces.available());
    EXPECT_TRUE(rig.spaces.displays().isEmpty());
    rig.desktops.available = true;
    rig.spaces.refresh(true, [&](auto d) { shown = d; });
    EXPECT_TRUE(rig.spaces.available());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->spaces.size(), 4);
}

TEST(DesktopSpacesService, NavigatesOneVerifiedStepAtATime)
{
    SpacesRig rig;
    rig.spaces.move(3, QStringLiteral("Main"));
    EXPECT_TRUE(rig.spaces.navigating());
    rig.run(2);
    EXPECT_FALSE(rig.spaces.navigating());
    EXPECT_EQ(rig.desktops.requests, (std::vector<int>{1, 2})) << "current + 1 each step";
    EXPECT_EQ(rig.desktops.state.current, 2);
    EXPECT_TRUE(rig.spaces.navigationError().isEmpty());
    EXPECT_TRUE(rig.island.banners.isEmpty());

    rig.spaces.move(1, QStringLiteral("Main"));
    rig.run(2);
    EXPECT_EQ(rig.desktops.requests, (std::vector<int>{1, 2, 1, 0})) << "and back, current - 1";
}

TEST(DesktopSpacesService, IgnoredRequests)
{
    struct Case {
        const char* what;
        std::uint64_t target;
        const char* display;
        bool locked;
    } cases[] = {
        {"current", 1, "Main", false},
        {"not on the display", 9, "Main", false},
        {"other case", 2, "main", false},
        {"locked", 2, "Main", true},
    };
    for (const Case& c : cases) {
        SpacesRig rig;
        rig.island.locked = c.locked;
        rig.spaces.move(c.target, QString::fromLatin1(c.display));
        rig.run(1);
        EXPECT_TRUE(rig.desktops.requests.empty()) << c.what;
        EXPECT_TRUE(rig.island.banners.isEmpty()) << c.what;
    }
    SpacesRig busy;
    busy.desktops.follows = false;
    busy.spaces.move(2, "Main");
    busy.spaces.move(4, "Main");
    busy.run(0.05);
    EXPECT_EQ(busy.desktops.requests, (std::vector<int>{1})) << "a request during a navigation is dropped";
}

TEST(DesktopSpacesService, FailuresWarnWithTheirMessage)
{
    {
        SpacesRig rig;
        rig.desktops.follows = false;
        rig.spaces.move(2, "Main");
        rig.run(2.3);
        EXPECT_TRUE(rig.spaces.navigating()) << "still polling before 24 polls";
        rig.run(0.3);
        EXPECT_FALSE(rig.spaces.navigating());
        EXPECT_EQ(rig.spaces.navigationError(),
                  QStringLiteral("macOS did not switch Spaces. Try again after closing Mission Control."));
        ASSERT_EQ(rig.island.banners.size(), 1);
        EXPECT_EQ(rig.island.banners[0].title, QStringLiteral("Spaces"));
        EXPECT_EQ(rig.island.banners[0].symbol, QStringLiteral("rectangle.3.group"));
        EXPECT_TRUE(rig.island.banners[0].isWarning);
    }
    {
        SpacesRig rig;
        rig.desktops.jumpTo = 3;
        rig.spaces.move(2, "Main");
        rig.run(1);
        EXPECT_EQ(rig.spaces.navigationError(), QStringLiteral("macOS selected a different Space."));
        EXPECT_EQ(rig.desktops.requests.size(), 1u) << "no retry";
    }
    {
        SpacesRig rig;
        rig.spaces.move(4, "Main");
        rig.desktops.state.count = 2; // desktops removed under the navigation
        rig.run(2);
        EXPECT_EQ(rig.spaces.navigationError(), QStringLiteral("The requested Space is no longer available."));
    }
}

TEST(DesktopSpacesService, StopEndsAtOnce)
{
    SpacesRig rig;
    rig.desktops.follows = false;
    rig.spaces.move(3, "Main");
    rig.spaces.stop();
    EXPECT_FALSE(rig.spaces.navigating());
    EXPECT_TRUE(rig.spaces.navigationError().isEmpty());
    rig.desktops.follows = true;
    rig.run(3);
    EXPECT_EQ(rig.desktops.requests.size(), 1u) << "no further step";
    EXPECT_TRUE(rig.island.banners.isEmpty());

    rig.island.locked = true;
    rig.spaces.move(2, "Main");
    EXPECT_FALSE(rig.spaces.navigating());
}

TEST(WindowsModuleShell, LockingEndsNavigationAndADisplayChangeRereads)
{
    FakeClock clock;
    FakeIslandContext island;
    StepDesktops desktops;
    desktops.follows = false;
    WindowsModule windows(clock, island, {.desktops = &desktops});
    windows.spaces()->move(3, "Main");
    ASSERT_TRUE(windows.spaces()->navigating());
    windows.screenLockChanged(false);
    EXPECT_TRUE(windows.spaces()->navigating()) << "unlocking changes nothing";
    windows.screenLockChanged(true);
    EXPECT_FALSE(windows.spaces()->navigating());

    const int reads = desktops.reads;
    windows.displaysChanged();
    EXPECT_EQ(desktops.reads, reads + 1) << "a fresh read, not the cached one";
}

TEST(DesktopSpacesService, RenameKeepsTheNameUnderTheIdentity)
{
    SpacesRig rig;
    ManagedSpace desk;
    desk.identity = QStringLiteral("desktop-2");
    EXPECT_TRUE(rig.spaces.rename(desk, "  Mail "));
    EXPECT_EQ(rig.island.settings().extra.spaceNames.at("desktop-2"), QStringLiteral("Mail"));
    EXPECT_FALSE(rig.spaces.rename(desk, QString(65, 'x')));
    EXPECT_FALSE(rig.spaces.rename(desk, "a\tb"));
    EXPECT_EQ(rig.island.settings().extra.spaceNames.at("desktop-2"), QStringLiteral("Mail"));
    EXPECT_TRUE(rig.spaces.rename(desk, "   "));
    EXPECT_EQ(rig.island.settings().extra.spaceNames.count("desktop-2"), 0u) << "blank removes the name";
    ManagedSpace session;
    session.identity = QStringLiteral("session:Main:4");
    EXPECT_FALSE(rig.spaces.rename(session, "Work"));
}

} // namespace
