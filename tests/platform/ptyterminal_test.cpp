// A real pseudo-terminal running /bin/sh.
#include "platform/linux/ptyterminal.h"

#include <QTest>
#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace tarvio;

namespace {

struct Shell {
    PtyTerminalProcess process;
    QByteArray output;
    std::optional<std::optional<int>> exited;

    bool start(const QStringList& arguments = {})
    {
        TerminalProcess::Start s;
        s.program = QStringLiteral("/bin/sh");
        s.arguments = arguments;
        s.environment = {QStringLiteral("PATH=/usr/bin:/bin"), QStringLiteral("TERM=xterm-256color"),
                         QStringLiteral("PS1=$ ")};
        s.workingDirectory = QStringLiteral("/");
        s.columns = 80;
        s.rows = 24;
        return process.start(s, {.output = [this](const QByteArray& b) { output += b; },
                                 .exited = [this](std::optional<int> code) { exited = code; }});
    }
    bool waitFor(const QByteArray& text, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return output.contains(text); }, ms);
    }
};

// Reaped: the id names no child of ours any more, not even a zombie.
bool reaped(int pid) { return ::waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD; }

TEST(PtyTerminalTest, TypedKeysReachTheShellAndTheSizeFollows)
{
    Shell shell;
    ASSERT_TRUE(shell.start());
    shell.process.write("echo typed-$((6*7))\n");
    EXPECT_TRUE(shell.waitFor("typed-42"));
    shell.process.write("stty size\n");
    EXPECT_TRUE(shell.waitFor("24 80"));
    shell.process.resize(100, 30);
    shell.process.write("stty size\n");
    EXPECT_TRUE(shell.waitFor("30 100"));
    // The shell leads its own session on the pty.
    shell.process.write("ps -o sid= -o tty= -p $$\n");
    EXPECT_TRUE(shell.waitFor("pts/"));
}

TEST(PtyTerminalTest, ExitIsReportedAndReaped)
{
    Shell shell;
    ASSERT_TRUE(shell.start());
    const int pid = shell.process.processId();
    shell.process.write("exit 3\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell.exited.has_value(); }, 5000));
    EXPECT_EQ(*shell.exited, 3);
    EXPECT_FALSE(shell.process.running());
    EXPECT_TRUE(reaped(pid));
}

TEST(PtyTerminalTest, EndingKillsAShellThatIgnoresTheHangUpAndLeavesNoChild)
{
    Shell shell;
    ASSERT_TRUE(shell.start({QStringLiteral("-c"), QStringLiteral("trap '' HUP; echo ready; sleep 30 & wait")}));
    ASSERT_TRUE(shell.waitFor("ready"));
    const int pid = shell.process.processId();
    const auto started = std::chrono::steady_clock::now();
    shell.process.terminate();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_FALSE(shell.process.running());
    EXPECT_TRUE(reaped(pid));
    QTest::qWait(100);
    EXPECT_FALSE(shell.exited.has_value()); // no report after terminate()
}

TEST(PtyTerminalTest, AMissingProgramEndsAtOnce)
{
    PtyTerminalProcess process;
    std::optional<std::optional<int>> exited;
    TerminalProcess::Start s;
    s.program = QStringLiteral("/nowhere/sh");
    ASSERT_TRUE(process.start(s, {.output = {}, .exited = [&](std::optional<int> c) { exited = c; }}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return exited.has_value(); }, 5000));
    EXPECT_EQ(*exited, 127);
}

} // namespace
