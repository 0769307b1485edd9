#include "features/calls/nativecallreader.h"
#include "platform/fake/fakeaccessibility.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

AccessibleAttributes node(const char* role, const QString& title = {}, bool enabled = true)
{
    AccessibleAttributes a;
    a.role = QString::fromUtf8(role);
    a.title = title;
    a.enabled = enabled;
    return a;
}

AccessibleAttributes text(const QString& value)
{
    AccessibleAttributes a = node("AXStaticText");
    a.text = value;
    return a;
}

class Reader : public testing::Test {
protected:
    NativeCallReader::Clocks clocks()
    {
        return {[this] { return tree.now; }, [this] { return now; }};
    }
    RunningProcess app(const char* identity, qint64 pid = 40)
    {
        return RunningProcess{pid, QString::fromUtf8(identity), 1'700'000'000};
    }
    // A chain of `depth` groups under a window; returns the deepest.
    AccessibleElement chain(qint64 pid, AccessibleElement from, int depth)
    {
        for (int i = 0; i < depth; ++i)
            from = tree.add(pid, from, node("AXGroup"));
        return from;
    }
    FakeAccessibleTree tree;
    QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
};

TEST_F(Reader, ActiveCallFromMuteAndEndWithItsClock)
{
    const auto w = tree.add(40, {}, node("frame"));
    const auto mute = tree.add(40, w, node("AXButton", QStringLiteral("Mute")));
    const auto end = tree.add(40, w, node("AXButton", QStringLiteral("End call")));
    AccessibleAttributes clock = node("AXLink");
    clock.description = QStringLiteral("Call duration: 1 hour 2 minutes");
    tree.add(40, w, clock);
    const auto call = NativeCallReader::readActive(tree, app("zoom"), clocks());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->app, QStringLiteral("us.zoom.xos"));
    EXPECT_EQ(call->process, 40);
    EXPECT_EQ(call->microphone, mute);
    EXPECT_EQ(call->end, end);
    EXPECT_FALSE(call->muted);
    EXPECT_EQ(call->started, now.addSecs(-3720));
    EXPECT_EQ(tree.timeouts, std::vector<double>{NativeCallReader::activeTimeout});
}

TEST_F(Reader, AmbiguousWindowIsSkippedForTheNext)
{
    const auto first = tree.add(40, {}, node("frame"));
    tree.add(40, first, node("AXButton", QStringLiteral("Mute")));
    tree.add(40, first, node("AXButton", QStringLiteral("Unmute")));
    tree.add(40, first, node("AXButton", QStringLiteral("End call")));
    const auto second = tree.add(40, {}, node("dialog"));
    AccessibleAttributes toggle = node("AXSwitch", QStringLiteral("Mute"));
    toggle.toggled = true;
    const auto mic = tree.add(40, second, toggle);
    tree.add(40, second, node("AXButton", QStringLiteral("Leave call")));
    const auto call = NativeCallReader::readActive(tree, app("zoom"), clocks());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->microphone, mic);
    EXPECT_TRUE(call->muted); // the toggle's state wins over its label
    EXPECT_FALSE(call->started);
}

TEST_F(Reader, DisabledControlIsLeftOutButItsChildrenAreRead)
{
    const auto w = tree.add(40, {}, node("frame"));
    const auto disabled = tree.add(40, w, node("AXButton", QStringLiteral("Unmute"), false));
    const auto inner = tree.add(40, disabled, node("AXButton", QStringLiteral("Mute")));
    tree.add(40, w, node("AXButton", QStringLiteral("Hang up")));
    const auto call = NativeCallReader::readActive(tree, app("zoom"), clocks());
    ASSERT_TRUE(call);
    EXPECT_EQ(call->microphone, inner);
}

TEST_F(Reader, ActiveWalkLimits)
{
    // Depth: a control at depth 19 is read, one at depth 20 is not.
    for (const int depth : {19, 20}) {
        FakeAccessibleTree fresh;
        tree = fresh;
        const auto w = tree.add(40, {}, node("frame"));
        const auto deep = chain(40, w, depth - 1);
        tree.add(40, deep, node("AXButton", QStringLiteral("Mute")));
        tree.add(40, w, node("AXButton", QStringLiteral("End call")));
        EXPECT_EQ(NativeCallReader::readActive(tree, app("zoom"), clocks()).has_value(), depth == 19) << depth;
    }
    // Budget: 600 nodes over all windows.
    {
        FakeAccessibleTree fresh;
        tree = fresh;
        const auto filler = tree.add(40, {}, node("frame"));
        for (int i = 0; i < 598; ++i)
            tree.add(40, filler, node("AXGroup"));
        const auto w = tree.add(40, {}, node("frame"));
        tree.add(40, w, node("AXButton", QStringLiteral("Mute")));
        tree.add(40, w, node("AXButton", QStringLiteral("End call")));
        EXPECT_FALSE(NativeCallReader::readActive(tree, app("zoom"), clocks()));
        EXPECT_EQ(tree.visited.size(), 600u);
    }
    // Deadline: 0.65 s shared by the windows.
    {
        FakeAccessibleTree fresh;
        tree = fresh;
        tree.secondsPerCall = 0.1;
        const auto w = tree.add(40, {}, node("frame"));
        for (int i = 0; i < 5; ++i)
            tree.add(40, w, node("AXGroup"));
        tree.add(40, w, node("AXButton", QStringLiteral("Mute")));
        tree.add(40, w, node("AXButton", QStringLiteral("End call")));
        EXPECT_FALSE(NativeCallReader::readActive(tree, app("zoom"), clocks()));
        EXPECT_LT(tree.visited.size(), 5u);
    }
}

TEST_F(Reader, UnknownApplicationsAreNotOpened)
{
    tree.add(40, {}, node("frame"));
    EXPECT_FALSE(NativeCallReader::readActive(tree, app("firefox"), clocks()));
    EXPECT_FALSE(NativeCallReader::read(tree, app("firefox")));
    EXPECT_TRUE(tree.visited.empty());
}

TEST_F(Reader, IncomingCallerRules)
{
    const struct {
        std::vector<QString> texts;
        QString caller;
    } cases[] = {
        {{QStringLiteral("Incoming call"), QStringLiteral("Ada Example")}, QStringLiteral("Ada Example")},
        {{QStringLiteral("INCOMING CALL")}, QStringLiteral("Zoom")},
        {{QString(100, QLatin1Char('a')), QStringLiteral("Bo")}, QStringLiteral("Bo")},
        {{QString(200, QLatin1Char('a'))}, QStringLiteral("Zoom")},
        {{QStringLiteral("zoom"), QStringLiteral("<b>Eve</b>")}, QStringLiteral("<b>Eve</b>")},
    };
    for (const auto& c : cases) {
        FakeAccessibleTree fresh;
        tree = fresh;
        const auto w = tree.add(40, {}, node("frame"));
        const auto answer = tree.add(40, w, node("AXButton", QStringLiteral("ACCEPT")));
        const auto decline = tree.add(40, w, node("AXButton", QStringLiteral("Decline")));
        for (const QString& t : c.texts)
            tree.add(40, w, text(t));
        const auto call = NativeCallReader::read(tree, app("zoom"));
        ASSERT_TRUE(call);
        EXPECT_EQ(call->caller, c.caller);
        EXPECT_EQ(call->window, w);
        EXPECT_EQ(call->answer, answer);
        EXPECT_EQ(call->decline, decline);
    }
}

TEST_F(Reader, IncomingNeedsBothButtonsWithinDepthAndNeverForDiscordOrSlack)
{
    const auto w = tree.add(40, {}, node("frame"));
    tree.add(40, w, node("AXButton", QStringLiteral("Answer")));
    const auto deep = chain(40, w, 8); // the button below is at depth 9
    tree.add(40, deep, node("AXButton", QStringLiteral("Decline")));
    EXPECT_FALSE(NativeCallReader::read(tree, app("zoom")));
    const auto second = tree.add(40, {}, node("frame"));
    tree.add(40, second, node("AXButton", QStringLiteral("Answer")));
    tree.add(40, chain(40, second, 7), node("AXButton", QStringLiteral("Reject")));
    EXPECT_TRUE(NativeCallReader::read(tree, app("zoom")));
    tree.windowsOf[41] = tree.windowsOf[40];
    EXPECT_FALSE(NativeCallReader::read(tree, app("discord", 41)));
    EXPECT_FALSE(NativeCallReader::read(tree, app("slack", 41)));
}

TEST(NativeCallReaderLaunches, EachLaunchOnceUntilTheSetIsFull)
{
    auto launch = [](qint64 pid) { return RunningProcess{pid, QStringLiteral("discord"), 1000.0 + double(pid)}; };
    const QString discord = QStringLiteral("com.hnc.Discord");
    EXPECT_FALSE(NativeCallReader::noteLaunch(QStringLiteral("us.zoom.xos"), launch(1)));
    EXPECT_TRUE(NativeCallReader::noteLaunch(discord, launch(1000)));
    for (qint64 pid = 1001; pid < 1000 + NativeCallReader::launchSetLimit - 1; ++pid)
        EXPECT_TRUE(NativeCallReader::noteLaunch(discord, launch(pid)));
    EXPECT_FALSE(NativeCallReader::noteLaunch(discord, launch(1000)));
    // A new start time is a new launch of the same pid.
    EXPECT_TRUE(NativeCallReader::noteLaunch(discord, RunningProcess{1000, QStringLiteral("discord"), 9}));
    // The 65th launch empties the set first: those seen before are new again.
    EXPECT_TRUE(NativeCallReader::noteLaunch(discord, launch(1000)));
}

} // namespace
