// One island per display: the lock decides, the channel carries the options.
#include "app/gui/singleinstance.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class FakeChannel final : public InstanceChannel {
public:
    bool bus = true;
    bool answers = true;
    std::function<void(const QStringList&)> served;
    std::vector<QStringList> handed;

    bool connected() const override { return bus; }
    void serve(std::function<void(const QStringList&)> receiver) override { served = std::move(receiver); }
    bool handOver(const QStringList& arguments) override
    {
        handed.push_back(arguments);
        return answers;
    }
};

class SingleInstanceTest : public testing::Test {
protected:
    test::TempFolder folder;
    QString lock = SingleInstance::lockPath(folder.path(), QStringLiteral(":0"));
    const QStringList second{QStringLiteral("tarvio"), QStringLiteral("--settings"),
                             QStringLiteral("--island-tab=Clipboard"), QStringLiteral("-display"), QStringLiteral(":0")};
};

TEST_F(SingleInstanceTest, SecondStartHandsItsOptionsToTheFirst)
{
    FakeChannel firstBus, secondBus;
    SingleInstance first(&firstBus, lock);
    ASSERT_EQ(first.start({QStringLiteral("tarvio")}), SingleInstance::Start::primary);
    ASSERT_TRUE(firstBus.served) << "the first instance does not serve the channel";
    EXPECT_EQ(test::modeOf(lock), 0600);

    SingleInstance later(&secondBus, lock);
    EXPECT_EQ(later.start(second), SingleInstance::Start::handedOver);
    ASSERT_EQ(secondBus.handed.size(), 1u);
    EXPECT_EQ(secondBus.handed.front(),
              (QStringList{QStringLiteral("--settings"), QStringLiteral("--island-tab=Clipboard")}));
    EXPECT_FALSE(secondBus.served);
}

TEST_F(SingleInstanceTest, WithoutAnAnswerOrABusTheSecondIsRefused)
{
    SingleInstance first(nullptr, lock);
    ASSERT_EQ(first.start({QStringLiteral("tarvio")}), SingleInstance::Start::primary);
    const struct {
        const char* name;
        bool bus;
        bool answers;
        const char* says;
    } cases[] = {{"NoBus", false, false, "Without a session bus"}, {"NoAnswer", true, false, "did not answer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeChannel bus;
        bus.bus = c.bus;
        bus.answers = c.answers;
        SingleInstance later(&bus, lock);
        EXPECT_EQ(later.start(second), SingleInstance::Start::refused);
        EXPECT_TRUE(later.refusal().contains(QLatin1String(c.says))) << later.refusal().toStdString();
        EXPECT_TRUE(later.refusal().contains(lock)) << "the message does not name the lock";
    }
}

TEST_F(SingleInstanceTest, LockIsLetGoWithTheInstanceAndIsPerDisplay)
{
    {
        SingleInstance first(nullptr, lock);
        ASSERT_EQ(first.start({}), SingleInstance::Start::primary);
        SingleInstance otherDisplay(nullptr, SingleInstance::lockPath(folder.path(), QStringLiteral(":1")));
        EXPECT_EQ(otherDisplay.start({}), SingleInstance::Start::primary);
    }
    SingleInstance next(nullptr, lock);
    EXPECT_EQ(next.start({}), SingleInstance::Start::primary) << "the lock outlived its instance";
}

TEST_F(SingleInstanceTest, LockNameStaysInTheRuntimeFolder)
{
    const QString path = SingleInstance::lockPath(QStringLiteral("/run/user/1"), QStringLiteral("../../etc/x:0"));
    EXPECT_TRUE(path.startsWith(QLatin1String("/run/user/1/tarvio-display")));
    EXPECT_FALSE(path.mid(12).contains(QLatin1Char('/'))) << path.toStdString();
}

TEST_F(SingleInstanceTest, OptionsThatArriveEarlyWaitForTheReceiver)
{
    FakeChannel bus;
    SingleInstance first(&bus, lock);
    ASSERT_EQ(first.start({}), SingleInstance::Start::primary);
    bus.served({QStringLiteral("--feature-tour")});
    std::vector<QStringList> got;
    first.setReceiver([&](const QStringList& options) { got.push_back(options); });
    bus.served({QStringLiteral("--settings")});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], QStringList{QStringLiteral("--feature-tour")});
    EXPECT_EQ(got[1], QStringList{QStringLiteral("--settings")});
}

} // namespace
