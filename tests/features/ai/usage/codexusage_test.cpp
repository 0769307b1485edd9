#include "features/ai/usage/codexusagereader.h"
#include "features/ai/usage/codexusageservice.h"
#include "features/ai/usage/quotaalerts.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace tarvio;
using nlohmann::json;

namespace {

CodexAccountUsage limits(const char* result)
{
    CodexAccountUsage u;
    u.readLimits(json::parse(result));
    return u;
}

TEST(CodexAccountUsage, ReadsLimitsForgivingly)
{
    const auto two = limits(R"({"rateLimitsByLimitId":{
        "other":{"primary":{"usedPercent":10}},
        "codex":{"primary":{"usedPercent":-5,"windowDurationMins":300,"resetsAt":1},
                 "secondary":{"usedPercent":130,"windowDurationMins":525601,"resetsAt":32503680000}}}})");
    ASSERT_EQ(two.windows.size(), 3u);
    EXPECT_EQ(two.windows[0], (CodexQuotaWindow{"codex", "Codex", "primary", 0, 300, quotaInstant(1)}));
    EXPECT_EQ(two.windows[1], (CodexQuotaWindow{"codex", "Codex", "secondary", 100, std::nullopt, std::nullopt}));
    EXPECT_EQ(two.windows[2].name, "other");
    EXPECT_TRUE(two.limitsAvailable);

    struct Case {
        const char* result;
        std::size_t windows;
        const char* name;
    } cases[] = {
        {R"({"rateLimitsByLimitId":{},"rateLimits":{"primary":{"usedPercent":5}}})", 1, "Codex"},
        {R"({"rateLimitsByLimitId":{"a":1},"rateLimits":{"limitId":"x","limitName":"X","primary":{"usedPercent":5}}})", 1, "X"},
        {R"({"rateLimits":{"primary":{"usedPercent":true},"secondary":{"usedPercent":7}}})", 1, "Codex"},
        {R"({"rateLimits":{"primary":{"usedPercent":"7"}}})", 0, ""},
        {R"({"rateLimits":{"primary":{"usedPercent":7,"windowDurationMins":300.5,"resetsAt":0}}})", 1, "Codex"},
        {R"({})", 0, ""},
    };
    for (const auto& c : cases) {
        const auto u = limits(c.result);
        ASSERT_EQ(u.windows.size(), c.windows) << c.result;
        if (c.windows) {
            EXPECT_EQ(u.windows[0].name, c.name) << c.result;
            EXPECT_FALSE(u.windows[0].minutes && *u.windows[0].minutes == 0);
        }
        EXPECT_TRUE(u.limitsAvailable);
    }
}

TEST(CodexAccountUsage, ReadsActivityAndConvertsWindows)
{
    CodexAccountUsage u;
    u.readActivity(json::parse(R"({"summary":{"lifetimeTokens":12.0,"peakDailyTokens":12.5,"currentStreakDays":3},
        "dailyUsageBuckets":[{"startDate":"2026-1-02","tokens":5},{"startDate":"2026-01-02","tokens":-3},
                             {"startDate":"2026-01-03","tokens":1},{"startDate":"2026-01-03","tokens":2}]})"));
    EXPECT_EQ(u.lifetimeTokens, 12);
    EXPECT_EQ(u.peakDailyTokens, std::nullopt);
    EXPECT_EQ(u.currentStreakDays, 3);
    EXPECT_EQ(u.dailyTokens, (std::map<std::string, std::int64_t>{{"2026-01-03", 2}}));
    CodexAccountUsage none;
    none.readActivity(json::object());
    EXPECT_TRUE(none.activityAvailable);
    EXPECT_FALSE(none.lifetimeTokens);

    const auto w = limits(R"({"rateLimits":{"primary":{"usedPercent":120,"windowDurationMins":60,"resetsAt":1001},
                                            "secondary":{"usedPercent":5,"resetsAt":2000}}})");
    const auto atReset = quotaWindowsFromCodex(w, quotaInstant(1001));
    EXPECT_TRUE(atReset.empty()); // resetting now, and one without a length
    const auto before = quotaWindowsFromCodex(w, quotaInstant(1000));
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].id(), "ChatGPT Work / Codex:codex:primary");
    EXPECT_EQ(before[0].usedPercent, 100);
}

struct FakeTool {
    test::TempFolder folder;
    std::string path;
    FakeTool()
    {
        QFile::copy(test::sourceDir() + QStringLiteral("/tests/fixtures/fakecodex.sh"),
                    folder.file(QStringLiteral("codex")));
        path = folder.file(QStringLiteral("codex")).toStdString();
        ::chmod(path.c_str(), 0700);
    }
    std::variant<CodexAccountUsage, CodexUsageError> run(const char* mode, double deadline = 5)
    {
        ::setenv("FAKE_CODEX", mode, 1);
        CodexUsageReader::Options o;
        o.candidates = {"/nonexistent/codex", path};
        o.deadline = deadline;
        return CodexUsageReader::read(o);
    }
};

bool noChildLeft()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

CodexUsageError::Kind failure(const std::variant<CodexAccountUsage, CodexUsageError>& r)
{
    EXPECT_TRUE(std::holds_alternative<CodexUsageError>(r));
    return std::holds_alternative<CodexUsageError>(r) ? std::get<CodexUsageError>(r).kind
                                                      : CodexUsageError::Kind::system;
}

TEST(CodexUsageReader, TalksToTheTool)
{
    FakeTool tool;
    const auto ok = tool.run("normal");
    ASSERT_TRUE(std::holds_alternative<CodexAccountUsage>(ok));
    const auto& usage = std::get<CodexAccountUsage>(ok);
    EXPECT_EQ(usage.windows.size(), 1u);
    EXPECT_EQ(usage.lifetimeTokens, 1000);
    EXPECT_EQ(usage.dailyTokens.size(), 1u);

    using K = CodexUsageError::Kind;
    EXPECT_EQ(failure(tool.run("initerror")), K::unavailable);
    EXPECT_EQ(failure(tool.run("botherrors")), K::unavailable);
    // Ending before or after our requests reach it is the same silence.
    EXPECT_EQ(failure(tool.run("exit")), K::timeout);
    EXPECT_EQ(failure(tool.run("stopsreading")), K::timeout);
    EXPECT_EQ(failure(tool.run("huge")), K::unavailable);
    EXPECT_TRUE(noChildLeft());
}

TEST(CodexUsageReader, TheToolGetsOnlyTheStandardStreams)
{
    FakeTool tool;
    // Left open across exec on purpose, as a library's descriptor may be.
    const int inherited = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(inherited, 3);
    const QString listing = tool.folder.file(QStringLiteral("fds"));
    ::setenv("FAKE_CODEX_FDS", listing.toLocal8Bit().constData(), 1);
    tool.run("descriptors");
    ::close(inherited);
    QFile file(listing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> seen = file.readAll().split('\n');
    EXPECT_TRUE(seen.contains("0") && seen.contains("1") && seen.contains("2"));
    EXPECT_FALSE(seen.contains(QByteArray::number(inherited))) << file.fileName().toStdString();
}

TEST(CodexUsageReader, PartialAnswerAtTheDeadlineAndAToolThatIgnoresTerm)
{
    FakeTool tool;
    QElapsedTimer t;
    t.start();
    const auto partial = tool.run("onlylimits", 1);
    ASSERT_TRUE(std::holds_alternative<CodexAccountUsage>(partial));
    EXPECT_TRUE(std::get<CodexAccountUsage>(partial).limitsAvailable);
    EXPECT_FALSE(std::get<CodexAccountUsage>(partial).activityAvailable);
    EXPECT_LT(t.elapsed(), 3000); // TERM ignored: killed after half a second
    EXPECT_TRUE(noChildLeft());
}

TEST(CodexUsageReader, SkipsUnsafeCandidates)
{
    FakeTool tool;
    EXPECT_EQ(CodexUsageReader::executable({tool.path}), tool.path);
    ::chmod(tool.path.c_str(), 0770 | S_IWGRP);
    EXPECT_EQ(CodexUsageReader::executable({tool.path}), std::nullopt);
    ::chmod(tool.path.c_str(), 0600);
    EXPECT_EQ(CodexUsageReader::executable({tool.path}), std::nullopt);
    CodexUsageReader::Options o;
    o.candidates = {tool.path};
    EXPECT_EQ(failure(CodexUsageReader::read(o)), CodexUsageError::Kind::missingCLI);
}

struct Service {
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeClock clock{QDateTime::fromSecsSinceEpoch(1000, Qt::UTC)};
    AIQuotaAlerts alerts{defaults, island, clock};
    std::vector<std::function<void(CodexUsageService::Result)>> reads;
    std::vector<const std::atomic<bool>*> flags;
    CodexUsageService service{island, alerts, clock, {},
                              [this](CodexUsageReader::Options o, std::function<void(CodexUsageService::Result)> done) {
                                  flags.push_back(o.cancelled);
                                  reads.push_back(std::move(done));
                              }};
    Service() { island.record.extra.codexUsage = true; }
    static CodexAccountUsage at(double used)
    {
        CodexAccountUsage u;
        u.windows = {{"codex", "Codex", "primary", used, 300, quotaInstant(5000)}};
        u.limitsAvailable = true;
        return u;
    }
};

TEST(CodexUsageService, OneReadAtATime)
{
    Service s;
    s.service.sync();
    s.service.sync();
    EXPECT_EQ(s.reads.size(), 1u);
    EXPECT_TRUE(s.service.loading());
    s.clock.advance(60); // tick during a read: nothing
    EXPECT_EQ(s.reads.size(), 1u);
    s.reads[0](Service::at(90));
    EXPECT_FALSE(s.service.loading());
    EXPECT_TRUE(s.service.hasUsage());
    EXPECT_EQ(s.service.updated(), s.clock.now());
    EXPECT_EQ(s.island.banners.size(), 1);

    s.island.locked = true;
    s.clock.advance(60);
    EXPECT_EQ(s.reads.size(), 1u);
    s.island.locked = false;
    s.clock.advance(60);
    ASSERT_EQ(s.reads.size(), 2u);
    s.reads[1](CodexUsageError{CodexUsageError::Kind::missingCLI, {}});
    EXPECT_FALSE(s.service.hasUsage());
    EXPECT_EQ(s.service.error(), QStringLiteral("Install Codex CLI to read its account usage."));
    EXPECT_EQ(s.island.banners.size(), 1);
}

TEST(CodexUsageService, StopDiscardsTheRunningRead)
{
    Service s;
    s.service.sync();
    ASSERT_EQ(s.reads.size(), 1u);
    const auto* flag = s.flags[0];
    s.island.record.extra.codexUsage = false;
    s.service.sync(); // stops
    EXPECT_FALSE(s.service.loading());
    EXPECT_TRUE(flag->load()); // the read's child is told to end
    s.island.record.extra.codexUsage = true;
    s.service.sync(); // a new read at once
    ASSERT_EQ(s.reads.size(), 2u);
    s.reads[0](Service::at(99)); // late: changes nothing
    EXPECT_FALSE(s.service.hasUsage());
    EXPECT_TRUE(s.service.loading());
    s.reads[1](Service::at(10));
    EXPECT_TRUE(s.service.hasUsage());
    EXPECT_TRUE(s.island.banners.isEmpty());
}

} // namespace
