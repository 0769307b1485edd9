#include "features/ai/usage/claudequotaservice.h"

#include "features/ai/usage/quotaalerts.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

constexpr qint64 serviceT0 = 1'800'000'000;

struct Rig {
    test::TempFolder home;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeClock clock{QDateTime::fromSecsSinceEpoch(serviceT0, Qt::UTC)};
    AIQuotaAlerts alerts{defaults, island, clock};
    ClaudeQuotaConnection connection;
    std::unique_ptr<ClaudeQuotaService> service;

    Rig()
    {
        const QString exe = home.write(QStringLiteral("bin/tarvio"), "#!/bin/sh\n");
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        connection = ClaudeQuotaConnection::forHome(home.path().toStdString(), exe.toStdString());
        home.write(QStringLiteral(".claude/settings.json"), "{}");
        island.record.extra.claudeUsage = true;
        service = std::make_unique<ClaudeQuotaService>(connection, island, alerts, clock);
    }
    // A snapshot observed `age` seconds before the clock's now, at `used` %.
    void writeSnapshot(double age, double used = 90)
    {
        const double now = clock.now().toMSecsSinceEpoch() / 1000.0;
        ClaudeQuotaSnapshot s;
        s.observedAt = quotaInstant(now - age);
        s.windows = {{"Claude", "claude", "five_hour", used, 300, quotaInstant(now + 3600)}};
        ASSERT_FALSE(connection.write(s));
    }
};

TEST(ClaudeQuotaService, PassesEachFreshObservationOnce)
{
    Rig rig;
    ASSERT_FALSE(rig.connection.connect());
    rig.writeSnapshot(0);
    rig.service->sync();
    EXPECT_TRUE(rig.service->running());
    EXPECT_TRUE(rig.service->connected());
    EXPECT_EQ(rig.service->windowsList().size(), 1);
    EXPECT_EQ(rig.island.banners.size(), 1);
    rig.service->sync(); // already running: no second refresh, no second timer
    rig.clock.advance(5);
    EXPECT_EQ(rig.island.banners.size(), 1);

    // A snapshot 301 s old is shown but not passed on.
    rig.island.record.extra.quotaAlerts = true;
    rig.writeSnapshot(301, 99);
    rig.clock.advance(5);
    EXPECT_TRUE(rig.service->hasSnapshot());
    EXPECT_TRUE(rig.service->windowsList().isEmpty());
    EXPECT_EQ(rig.island.banners.size(), 1);

    // stop() forgets what was passed on.
    rig.writeSnapshot(0, 96);
    rig.service->stop();
    EXPECT_FALSE(rig.service->hasSnapshot());
    rig.clock.advance(10);
    EXPECT_EQ(rig.island.banners.size(), 1); // no timer while stopped
    rig.service->sync();
    EXPECT_EQ(rig.island.banners.size(), 2);
}

TEST(ClaudeQuotaService, ReadsNothingWhileLockedOrOff)
{
    Rig rig;
    ASSERT_FALSE(rig.connection.connect());
    rig.writeSnapshot(0);
    rig.island.locked = true;
    rig.service->sync();
    EXPECT_TRUE(rig.service->running());
    EXPECT_FALSE(rig.service->hasSnapshot());
    rig.island.locked = false;
    rig.clock.advance(5);
    EXPECT_TRUE(rig.service->hasSnapshot());

    rig.island.record.extra.claudeUsage = false;
    rig.service->sync();
    EXPECT_FALSE(rig.service->running());
    EXPECT_FALSE(rig.service->hasSnapshot());
}

TEST(ClaudeQuotaService, ReportsAnInstallationChangedByHand)
{
    Rig rig;
    rig.service->sync();
    EXPECT_FALSE(rig.service->connected());
    rig.service->connect();
    EXPECT_TRUE(rig.service->connected());
    rig.writeSnapshot(0);
    rig.home.write(QStringLiteral(".claude/settings.json"), R"({"statusLine":{"type":"command","command":"other"}})");
    rig.service->refresh();
    EXPECT_TRUE(rig.service->connected());
    EXPECT_FALSE(rig.service->hasSnapshot());
    EXPECT_TRUE(rig.service->error().startsWith(QStringLiteral("The Claude status line changed outside")));

    rig.service->disconnect();
    EXPECT_FALSE(rig.service->connected());
    EXPECT_TRUE(rig.service->error().isEmpty());
}

} // namespace

TEST(ClaudeQuotaService, CardLengthsInDaysAndHours)
{
    EXPECT_EQ(claudeLengthText(300), QStringLiteral("5h"));
    EXPECT_EQ(claudeLengthText(10080), QStringLiteral("7d"));
    EXPECT_EQ(claudeLengthText(90), QStringLiteral("1h")); // no minutes beside hours
    EXPECT_EQ(claudeLengthText(1441), QStringLiteral("1d"));
    EXPECT_EQ(claudeLengthText(30), QStringLiteral("30m")); // rather than nothing
}
