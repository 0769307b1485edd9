#include "features/ai/statusline/claudequota.h"
#include "features/ai/statusline/internal/base64.h"
#include "features/ai/statusline/internal/posixfiles.h"
#include "tests/support/tempfolder.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarvio;
using nlohmann::json;

namespace {

class ClaudeConnectionTest : public ::testing::Test {
protected:
    ClaudeConnectionTest()
    {
        // A path a shell would split or expand if it were quoted wrongly.
        const QString exe = home.write(QStringLiteral("bin/it's \"tarvio\" $HOME"), "#!/bin/sh\n");
        QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        connection = ClaudeQuotaConnection::forHome(home.path().toStdString(), exe.toStdString());
    }

    QString settingsFile() const { return QString::fromStdString(connection.settingsPath); }
    QString backupFile() const { return QString::fromStdString(connection.backupPath()); }

    void writeSettings(const std::string& text) const
    {
        home.write(QStringLiteral(".claude/settings.json"), QByteArray::fromStdString(text));
    }
    QByteArray settingsBytes() const { return home.read(QStringLiteral(".claude/settings.json")); }
    json settings() const { return json::parse(settingsBytes().toStdString()); }
    bool hasBackup() const { return QFileInfo::exists(backupFile()); }
    json backup() const { return json::parse(home.read(QStringLiteral(".local/share/Tarvio/AIQuota/claude-statusline-backup.json")).toStdString()); }

    // Replaces the installed command as a user editing the file would.
    void editCommand(const std::string& command) const
    {
        json s = settings();
        s["statusLine"]["command"] = command;
        writeSettings(s.dump());
    }

    test::TempFolder home;
    ClaudeQuotaConnection connection;
};

} // namespace

TEST_F(ClaudeConnectionTest, WithoutSettingsFileInstallsTheOwnCommandAndUndoesIt)
{
    ASSERT_FALSE(connection.isConnected());
    ASSERT_FALSE(connection.connect());

    const std::string own = connection.ownCommand();
    EXPECT_EQ(settings(), json({{"statusLine", {{"type", "command"}, {"command", own}}}}));
    EXPECT_EQ(backup(), json({{"installedCommand", own}})); // no previous value
    EXPECT_TRUE(connection.isConnected());
    EXPECT_EQ(test::modeOf(settingsFile()), 0600);
    EXPECT_EQ(test::modeOf(backupFile()), 0600);
    EXPECT_EQ(test::modeOf(QString::fromStdString(connection.directory)), 0700);

    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settings(), json::object());
    EXPECT_FALSE(hasBackup());
    EXPECT_FALSE(connection.isConnected());
}

TEST_F(ClaudeConnectionTest, WrapsACommandStatusLineAndRestoresItExactly)
{
    const json before = {{"theme", "dark"}, {"hooks", {{"z", 1}, {"a", {1.5, nullptr, "x"}}}},
        {"statusLine", {{"type", "command"}, {"command", "  ~/bin/line.sh --short "}, {"padding", 0}}}};
    writeSettings(before.dump(4));
    ::chmod(settingsFile().toLocal8Bit().constData(), 0644);

    ASSERT_FALSE(connection.connect());
    const json after = settings();
    const std::string wrapped = connection.wrappedCommand("  ~/bin/line.sh --short ");
    EXPECT_EQ(wrapped, connection.ownCommand().substr(0, connection.ownCommand().size() - 20)
            + " --claude-statusline-passthrough | (   ~/bin/line.sh --short \n)");
    EXPECT_EQ(after["statusLine"], json({{"type", "command"}, {"command", wrapped}, {"padding", 0}}));
    EXPECT_EQ(after["theme"], before["theme"]);
    EXPECT_EQ(after["hooks"], before["hooks"]);
    EXPECT_EQ(json::parse(*base64::decode(backup()["original"].get<std::string>())), before["statusLine"]);
    EXPECT_EQ(test::modeOf(settingsFile()), 0600);

    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settingsBytes().toStdString(), before.dump(4));
    EXPECT_FALSE(hasBackup());
}

TEST_F(ClaudeConnectionTest, RewriteKeepsTheFileFormatting)
{
    const std::string own = json(connection.ownCommand()).dump();
    struct Case {
        const char* name;
        std::string before;
        std::string connected;
    };
    const Case cases[] = {
        {"compact", R"({"a":1,"b":[1, 2]})", R"({"a":1,"b":[1, 2],"statusLine":{"type":"command","command":)" + own + "}}"},
        {"spaced", R"({"a": 1, "b": 2})", R"({"a": 1, "b": 2, "statusLine": {"type": "command","command": )" + own + "}}"},
        {"indented", "{\n    \"a\": {\n        \"b\": 1\n    }\n}\n",
            "{\n    \"a\": {\n        \"b\": 1\n    },\n    \"statusLine\": {\n        \"type\": \"command\",\n"
            "        \"command\": " + own + "\n    }\n}\n"},
        {"empty", "{}", R"({"statusLine":{"type":"command","command":)" + own + "}}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.before);
        ASSERT_FALSE(connection.connect());
        EXPECT_EQ(settingsBytes().toStdString(), c.connected);
        ASSERT_FALSE(connection.disconnect());
        EXPECT_EQ(settingsBytes().toStdString(), c.before);
    }
}

TEST_F(ClaudeConnectionTest, NumbersAndMembersNotTouchedKeepTheirBytes)
{
    const std::string before = R"({"big": 12345678901234567890123, "f": 1.10, "e": 1E+2, "k": "\u00e9",)"
        R"( "statusLine": {"padding": -12345678901234567890123, "type": "command", "command": "line.sh"}})";
    writeSettings(before);
    ASSERT_FALSE(connection.connect());
    const std::string connected = settingsBytes().toStdString();
    EXPECT_EQ(connected.substr(0, before.find("\"command\": ") + 11), before.substr(0, before.find("\"command\": ") + 11));
    EXPECT_EQ(settings()["statusLine"]["command"], connection.wrappedCommand("line.sh"));
    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settingsBytes().toStdString(), before);
}

TEST_F(ClaudeConnectionTest, CompactFileNearTheReadLimitConnectsAndDisconnects)
{
    // 5,200 permission rules, compact: the file an indented rewrite would
    // push past the read limit.
    json allow = json::array();
    for (int i = 0; i < 5200; ++i)
        allow.push_back("Bash(./scripts/tool-" + std::to_string(100000 + i) + " --flag-abcd:*)");
    const std::string before = json({{"permissions", {{"allow", allow}}}}).dump();
    ASSERT_LT(before.size(), ClaudeQuotaConnection::maximumSettingsBytes);
    ASSERT_GT(json::parse(before).dump(2).size(), ClaudeQuotaConnection::maximumSettingsBytes);
    writeSettings(before);

    ASSERT_FALSE(connection.connect());
    EXPECT_TRUE(connection.isConnected());
    EXPECT_LE(settingsBytes().size(), before.size() + 300);
    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settingsBytes().toStdString(), before);
    EXPECT_FALSE(hasBackup());
}

TEST_F(ClaudeConnectionTest, ConnectRefusesToWritePastTheReadLimit)
{
    const std::size_t room = ClaudeQuotaConnection::maximumSettingsBytes - 20;
    const std::string before = "{\"a\":\"" + std::string(room - 8, 'x') + "\"}";
    ASSERT_LE(before.size(), ClaudeQuotaConnection::maximumSettingsBytes);
    writeSettings(before);
    const auto failure = connection.connect();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->is(ClaudeQuotaError::settingsTooLarge)) << failure->description;
    EXPECT_EQ(settingsBytes().toStdString(), before);
    EXPECT_FALSE(hasBackup());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(connection.directory)));
}

TEST_F(ClaudeConnectionTest, DeepNestingIsRefusedAndTheFileKept)
{
    for (const std::size_t depth : {300, 80000}) {
        SCOPED_TRACE(depth);
        const std::string before = "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
        writeSettings(before);
        const auto failure = connection.connect();
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->is(ClaudeQuotaError::settingsTooDeep)) << failure->description;
        EXPECT_EQ(settingsBytes().toStdString(), before);
        EXPECT_FALSE(hasBackup());
    }

    // Nested deeply after connecting: disconnect refuses too and keeps the backup.
    writeSettings("{}");
    ASSERT_FALSE(connection.connect());
    json s = settings();
    const std::string deep = "{\"statusLine\":" + s["statusLine"].dump() + ",\"a\":" + std::string(1000, '[')
        + std::string(1000, ']') + "}";
    writeSettings(deep);
    const auto failure = connection.disconnect();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->is(ClaudeQuotaError::settingsTooDeep));
    EXPECT_EQ(settingsBytes().toStdString(), deep);
    EXPECT_TRUE(hasBackup());
}

TEST_F(ClaudeConnectionTest, ConnectingTwiceChangesNothing)
{
    ASSERT_FALSE(connection.connect());
    const QByteArray settingsAfterFirst = settingsBytes();
    const json backupAfterFirst = backup();
    ASSERT_FALSE(connection.connect());
    EXPECT_EQ(settingsBytes(), settingsAfterFirst);
    EXPECT_EQ(backup(), backupAfterFirst);
}

TEST_F(ClaudeConnectionTest, CommandChangedOutside)
{
    writeSettings(R"({"statusLine": {"type": "command", "command": "first"}})");
    ASSERT_FALSE(connection.connect());
    editCommand("second");
    const QByteArray edited = settingsBytes();

    // given the user's own edit, when connecting, then nothing is touched
    EXPECT_FALSE(connection.isConnected());
    const auto failure = connection.connect();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->is(ClaudeQuotaError::settingsChanged));
    EXPECT_EQ(settingsBytes(), edited);

    // when disconnecting, only the backup goes
    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settingsBytes(), edited);
    EXPECT_FALSE(hasBackup());

    // and a new connection wraps the new command
    ASSERT_FALSE(connection.connect());
    EXPECT_EQ(settings()["statusLine"]["command"], connection.wrappedCommand("second"));
}

TEST_F(ClaudeConnectionTest, OwnCommandWithoutBackupIsWrappedLikeAnyOther)
{
    writeSettings(json {{"statusLine", {{"type", "command"}, {"command", connection.ownCommand()}}}}.dump());
    EXPECT_FALSE(connection.isConnected());
    ASSERT_FALSE(connection.connect());
    EXPECT_EQ(settings()["statusLine"]["command"], connection.wrappedCommand(connection.ownCommand()));
}

TEST_F(ClaudeConnectionTest, DisconnectWithoutBackupDoesNothing)
{
    writeSettings(R"({"statusLine": {"type": "command", "command": "mine"}})");
    const QByteArray before = settingsBytes();
    ASSERT_FALSE(connection.disconnect());
    EXPECT_EQ(settingsBytes(), before);
}

TEST_F(ClaudeConnectionTest, UndecodableBackupCountsAsAbsent)
{
    ASSERT_FALSE(connection.connect());
    home.write(QStringLiteral(".local/share/Tarvio/AIQuota/claude-statusline-backup.json"), R"({"installedCommand": 1})");
    EXPECT_FALSE(connection.isConnected());
    const QByteArray before = settingsBytes();
    ASSERT_FALSE(connection.disconnect()); // nothing to undo
    EXPECT_EQ(settingsBytes(), before);
}

struct RefusedCase {
    const char* name;
    std::string settings;
    ClaudeQuotaFailure::Kind kind;
    ClaudeQuotaError error;
};

class ClaudeConnectionRefusedTest : public ClaudeConnectionTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ClaudeConnectionRefusedTest, ConnectFailsAndTouchesNothing)
{
    const auto& c = GetParam();
    writeSettings(c.settings);
    const auto failure = connection.connect();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, c.kind) << failure->description;
    if (c.kind == ClaudeQuotaFailure::Kind::quota) {
        EXPECT_EQ(failure->error, c.error);
    }
    EXPECT_EQ(settingsBytes().toStdString(), c.settings);
    EXPECT_FALSE(hasBackup());
    EXPECT_FALSE(connection.isConnected());
}

INSTANTIATE_TEST_SUITE_P(Settings, ClaudeConnectionRefusedTest,
    ::testing::Values(
        RefusedCase {"staticType", R"({"statusLine": {"type": "static", "command": "x"}})", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"noType", R"({"statusLine": {"command": "x"}})", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"blankCommand", "{\"statusLine\": {\"type\": \"command\", \"command\": \" \\n\\t\\u00a0\"}}", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"emptyObject", R"({"statusLine": {}})", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"string", R"({"statusLine": "echo hi"})", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"null", R"({"statusLine": null})", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::unsupportedStatusLine},
        RefusedCase {"topLevelArray", R"([1, 2])", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::invalidInput},
        RefusedCase {"tooLarge", "{\"a\": \"" + std::string(262144, 'x') + "\"}", ClaudeQuotaFailure::Kind::quota, ClaudeQuotaError::invalidInput},
        RefusedCase {"notJson", "{\"statusLine\": ", ClaudeQuotaFailure::Kind::json, ClaudeQuotaError::invalidInput}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClaudeConnectionTest, MissingExecutableIsRefusedBeforeAnything)
{
    connection.executable = home.file(QStringLiteral("bin/gone")).toStdString();
    const auto failure = connection.connect();
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->is(ClaudeQuotaError::executableUnavailable));
    connection.executable.clear();
    EXPECT_TRUE(connection.connect()->is(ClaudeQuotaError::executableUnavailable));
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(connection.directory)));
}

// --- safety ---------------------------------------------------------------------------

TEST_F(ClaudeConnectionTest, SymlinkedSettingsReplaceTheTargetAndKeepTheLink)
{
    const QString target = home.write(QStringLiteral("dotfiles/claude.json"), R"({"statusLine": {"type": "command", "command": "mine"}})");
    QDir().mkpath(home.file(QStringLiteral(".claude")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../dotfiles/claude.json"), settingsFile())); // relative link

    ASSERT_FALSE(connection.connect());
    EXPECT_TRUE(QFileInfo(settingsFile()).isSymLink());
    EXPECT_EQ(json::parse(home.read(QStringLiteral("dotfiles/claude.json")).toStdString())["statusLine"]["command"],
        connection.wrappedCommand("mine"));
    EXPECT_EQ(test::modeOf(target), 0600);
    EXPECT_EQ(QDir(home.file(QStringLiteral("dotfiles"))).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temp left

    ASSERT_FALSE(connection.disconnect());
    EXPECT_TRUE(QFileInfo(settingsFile()).isSymLink());
    EXPECT_EQ(json::parse(home.read(QStringLiteral("dotfiles/claude.json")).toStdString()),
        json::parse(R"({"statusLine": {"type": "command", "command": "mine"}})"));
}

TEST_F(ClaudeConnectionTest, ReplacementRefusedWhenTheFileChangedAfterReading)
{
    const QString path = home.write(QStringLiteral("settings.json"), "{\"a\": 1}");
    posixfiles::FileContents read;
    ASSERT_FALSE(posixfiles::readRegularFile(path.toStdString(), 1000, read));
    home.write(QStringLiteral("settings.json"), "{\"a\": 2}"); // someone else writes in between

    posixfiles::ReplaceOptions options;
    options.unchangedSince = posixfiles::Expected {read.exists, read.bytes};
    const auto failure = posixfiles::replaceFile(path.toStdString(), "{\"b\": 3}", options);
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->changed);
    EXPECT_EQ(home.read(QStringLiteral("settings.json")), QByteArray("{\"a\": 2}"));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("settings.json")});

    // A file that appeared where none was read is a change too.
    options.unchangedSince = posixfiles::Expected {false, {}};
    EXPECT_TRUE(posixfiles::replaceFile(path.toStdString(), "x", options)->changed);

    // Unchanged, it is replaced, private from the start.
    options.unchangedSince = posixfiles::Expected {true, "{\"a\": 2}"};
    EXPECT_FALSE(posixfiles::replaceFile(path.toStdString(), "{\"b\": 3}", options));
    EXPECT_EQ(home.read(QStringLiteral("settings.json")), QByteArray("{\"b\": 3}"));
    EXPECT_EQ(test::modeOf(path), 0600);
}

TEST(ShellQuotingTest, QuotedPathsReadBackIdenticalInAPosixShell)
{
    const std::string paths[] = {"/opt/Tarvio/tarvio", "/home/o'brien/it's/tarvio", "/a b/$HOME/`x`/\\n/\"q\"/*",
        "/new\nline/'", "''"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        QProcess sh;
        sh.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromStdString("printf %s " + shellQuoted(path))});
        ASSERT_TRUE(sh.waitForFinished(5000));
        EXPECT_EQ(sh.readAllStandardOutput().toStdString(), path);
    }
    EXPECT_EQ(shellQuoted("it's"), "'it'\"'\"'s'");
}
