#include "features/ai/statusline/statuslinecommand.h"
#include "tests/support/tempfolder.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

using namespace tarvio;
using nlohmann::json;

namespace {

// --- the argument check and the printed percentage -------------------------------

struct ModeCase {
    const char* name;
    std::vector<const char*> args;
    StatusLineMode expected;
};

class StatusLineModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StatusLineModeTest, MatchesWholeArgumentsAnywhere)
{
    std::vector<const char*> argv {"tarvio"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    EXPECT_EQ(statusLineMode(static_cast<int>(argv.size()), argv.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, StatusLineModeTest,
    ::testing::Values(ModeCase {"none", {}, StatusLineMode::none},
        ModeCase {"own", {"--claude-statusline"}, StatusLineMode::own},
        ModeCase {"passthrough", {"--claude-statusline-passthrough"}, StatusLineMode::passthrough},
        ModeCase {"bothPassthroughWins", {"--claude-statusline", "-x", "--claude-statusline-passthrough"}, StatusLineMode::passthrough},
        ModeCase {"laterInTheList", {"--settings", "--claude-statusline"}, StatusLineMode::own},
        ModeCase {"prefixIsNotTheSwitch", {"--claude-statusline=1", "--claude-statusline-passthroughx"}, StatusLineMode::none}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatusLineTextTest, WholePercentRoundedHalfToEven)
{
    const std::pair<double, const char*> cases[] = {{42.4, "42"}, {99.6, "100"}, {42.5, "42"}, {43.5, "44"}, {0.5, "0"}, {100, "100"}};
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(formatUsedPercent(value, "C.UTF-8"), text);
        EXPECT_EQ(formatUsedPercent(value, "xx_NOWHERE.UTF-8"), text); // unknown locale: plain digits
    }
    ClaudeQuotaSnapshot s;
    EXPECT_EQ(statusLineText(s, "C"), "Claude \u00B7 Quorvena");
    s.windows.push_back({"Claude", "claude", "five_hour", 42.4, 300, {}});
    EXPECT_EQ(statusLineText(s, "C"), "Claude \u00B7 42% used");
}

TEST(StatusLineTextTest, UsesTheLocalesDigits)
{
    // Persian digits, from a locale compiled into a temporary folder.
    test::TempFolder tmp;
    if (!QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/fa_IR")))
        GTEST_SKIP() << "no locale sources on this machine";
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("fa_IR"), QStringLiteral("-f"),
                                                    QStringLiteral("UTF-8"), tmp.file(QStringLiteral("fa_IR.UTF-8"))});
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        GTEST_SKIP() << "localedef could not build fa_IR";
    const QByteArray old = qgetenv("LOCPATH");
    qputenv("LOCPATH", tmp.path().toLocal8Bit());
    EXPECT_EQ(formatUsedPercent(42.4, "fa_IR.UTF-8"), "\u06F4\u06F2");
    EXPECT_EQ(formatUsedPercent(99.6, "fa_IR.UTF-8"), "\u06F1\u06F0\u06F0");
    if (old.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", old);
}

// --- the real executable through pipes -----------------------------------------------

struct RunResult {
    QByteArray out;
    int exitCode = -1;
    bool crashed = true;
};

class StatusLineExecutableTest : public ::testing::Test {
protected:
    static QString executable() { return qEnvironmentVariable("TARVIO_BINARY_DIR") + QStringLiteral("/app/tarvio"); }

    RunResult run(const QStringList& args, const QByteArray& input, bool closeOutputFirst = false) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        p.setProcessEnvironment(env);
        p.start(executable(), args);
        if (!p.waitForStarted(5000))
            return {};
        if (closeOutputFirst)
            p.closeReadChannel(QProcess::StandardOutput);
        p.write(input);
        p.closeWriteChannel();
        RunResult r;
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(2000);
            return r;
        }
        r.out = p.readAllStandardOutput();
        r.exitCode = p.exitCode();
        r.crashed = p.exitStatus() != QProcess::NormalExit;
        EXPECT_TRUE(p.readAllStandardError().isEmpty());
        return r;
    }

    static std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

    static json statusWith(const json& rateLimits)
    {
        return json {{"session_id", "abc"}, {"rate_limits", rateLimits}};
    }
    static json bucket(double used, std::int64_t ahead)
    {
        return json {{"used_percentage", used}, {"resets_at", now() + ahead}};
    }
    // A status JSON of exactly `size` bytes.
    static QByteArray statusOfSize(std::size_t size)
    {
        json j = statusWith({{"five_hour", bucket(42.4, 3600)}});
        j["pad"] = "";
        const std::string base = j.dump();
        j["pad"] = std::string(size - base.size(), 'x');
        return QByteArray::fromStdString(j.dump());
    }

    QString quotaFile() const { return home.file(QStringLiteral(".local/share/Tarvio/AIQuota/claude.json")); }
    json quota() const { return json::parse(home.read(QStringLiteral(".local/share/Tarvio/AIQuota/claude.json")).toStdString()); }

    test::TempFolder home;
    const QStringList own {QStringLiteral("--claude-statusline")};
    const QStringList passthrough {QStringLiteral("--claude-statusline-passthrough")};
};

} // namespace

TEST_F(StatusLineExecutableTest, PrintsTheFiveHourWindowAndStoresBoth)
{
    const json input = statusWith({{"seven_day", bucket(12, 86400)}, {"five_hour", bucket(99.6, 3600)}});
    const RunResult r = run(own, QByteArray::fromStdString(input.dump()));
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QByteArray("Claude \xC2\xB7 100% used\n"));
    ASSERT_EQ(quota()["windows"].size(), 2u);
    EXPECT_EQ(quota()["windows"][0]["kind"], "five_hour");
    // The folder is private, the file too.
    EXPECT_EQ(test::modeOf(quotaFile()), 0600);
    EXPECT_EQ(test::modeOf(home.file(QStringLiteral(".local/share/Tarvio/AIQuota"))), 0700);
}

TEST_F(StatusLineExecutableTest, FallsBackToTheSevenDayWindow)
{
    const json input = statusWith({{"five_hour", bucket(101, 3600)}, {"seven_day", bucket(12.4, 86400)}});
    EXPECT_EQ(run(own, QByteArray::fromStdString(input.dump())).out, QByteArray("Claude \xC2\xB7 12% used\n"));
}

TEST_F(StatusLineExecutableTest, WithoutRateLimitsNamesTheProductAndStoresNoWindows)
{
    EXPECT_EQ(run(own, R"({"model": {"id": "x"}})").out, QByteArray("Claude \xC2\xB7 Quorvena\n"));
    EXPECT_EQ(quota()["windows"], json::array());
}

TEST_F(StatusLineExecutableTest, InputThatIsNoObjectPrintsAndStoresNothing)
{
    const std::pair<const char*, QByteArray> inputs[] = {{"empty", {}}, {"array", "[1, 2]"}, {"notJson", "hello"}, {"truncated", "{\"a\":"}};
    for (const auto& [name, input] : inputs) {
        SCOPED_TRACE(name);
        const RunResult r = run(own, input);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(quotaFile()));
    }
}

TEST_F(StatusLineExecutableTest, SizeLimitIsExactly262144Bytes)
{
    const QByteArray atLimit = statusOfSize(262144);
    ASSERT_EQ(atLimit.size(), 262144);
    EXPECT_EQ(run(own, atLimit).out, QByteArray("Claude \xC2\xB7 42% used\n"));
    ASSERT_TRUE(QFileInfo::exists(quotaFile()));

    // One byte more: nothing printed, the stored quota left as it was.
    const QByteArray stored = home.read(QStringLiteral(".local/share/Tarvio/AIQuota/claude.json"));
    const QByteArray over = statusOfSize(262145);
    ASSERT_EQ(over.size(), 262145);
    const RunResult r = run(own, over);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(home.read(QStringLiteral(".local/share/Tarvio/AIQuota/claude.json")), stored);
}

TEST_F(StatusLineExecutableTest, PassthroughCopiesAMegabyteUnchanged)
{
    QByteArray input;
    input.reserve(1 << 20);
    for (int i = 0; input.size() < (1 << 20); ++i)
        input.append(static_cast<char>((i * 7919) % 251));
    input.truncate(1 << 20);
    const RunResult r = run(passthrough, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.size(), input.size());
    EXPECT_TRUE(r.out == input);
    EXPECT_FALSE(QFileInfo::exists(quotaFile()));
}

TEST_F(StatusLineExecutableTest, BothSwitchesMeanPassthroughAndStillStore)
{
    const QByteArray input = QByteArray::fromStdString(statusWith({{"five_hour", bucket(5, 3600)}}).dump());
    const RunResult r = run({QStringLiteral("--claude-statusline"), QStringLiteral("--claude-statusline-passthrough")}, input);
    EXPECT_EQ(r.out, input);
    EXPECT_EQ(quota()["windows"][0]["usedPercent"], 5.0);
}

TEST_F(StatusLineExecutableTest, ClosedOutputNeitherKillsNorStopsTheRun)
{
    const QByteArray input = QByteArray::fromStdString(statusWith({{"five_hour", bucket(5, 3600)}}).dump());
    for (const auto& args : {own, passthrough}) {
        SCOPED_TRACE(args.first().toStdString());
        QFile::remove(quotaFile());
        const RunResult r = run(args, input, /*closeOutputFirst=*/true);
        EXPECT_FALSE(r.crashed);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(QFileInfo::exists(quotaFile()));
    }
}

// The installed commands, run by a shell as Claude Code runs them, from a
// copy of the executable whose path needs quoting.
TEST_F(StatusLineExecutableTest, InstalledCommandsRunInAShell)
{
    const QString copy = home.file(QStringLiteral("it's \"tarvio\" $x"));
    ASSERT_TRUE(QFile::copy(executable(), copy));
    const auto connection = ClaudeQuotaConnection::forHome(home.path().toStdString(), copy.toStdString());
    const QByteArray input = QByteArray::fromStdString(statusWith({{"five_hour", bucket(42.4, 3600)}}).dump());

    const auto shell = [&](const std::string& command) {
        QProcess sh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        sh.setProcessEnvironment(env);
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromStdString(command)});
        sh.write(input);
        sh.closeWriteChannel();
        EXPECT_TRUE(sh.waitForFinished(10000));
        return sh.readAllStandardOutput();
    };
    EXPECT_EQ(shell(connection.ownCommand()), QByteArray("Claude \xC2\xB7 42% used\n"));
    EXPECT_EQ(shell(connection.wrappedCommand("tr a-z A-Z # the user's line")), input.toUpper());
}
