#include "features/apps/terminal/terminalsession.h"
#include "platform/fake/faketerminal.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class TerminalSessionTest : public ::testing::Test {
protected:
    FakeTerminalProcesses processes;
    QProcessEnvironment environment;
    QString loginShell;
    bool menloInstalled = true;

    std::unique_ptr<TerminalSession> make(std::optional<QString> shell = std::nullopt)
    {
        return std::make_unique<TerminalSession>(TerminalSession::Host{
            .processes = processes,
            .environment = environment,
            .homeFolder = QStringLiteral("/home/someone"),
            .loginShell = [this] { return loginShell; },
            .fontInstalled = [this](const QString& f) { return f == QLatin1String("Menlo") && menloInstalled; },
            .shell = std::move(shell),
        });
    }
    static QString valueIn(const QStringList& env, const QString& name)
    {
        for (const QString& e : env)
            if (e.startsWith(name + QLatin1Char('=')))
                return e.mid(name.size() + 1);
        return QStringLiteral("<unset>");
    }
};

TEST_F(TerminalSessionTest, ShellChoiceFallsBackToTheLoginShellThenSh)
{
    test::TempFolder temp;
    const QString bash = temp.write(QStringLiteral("bash"), "#!/bin/sh\n");
    QFile::setPermissions(bash, QFile::ReadOwner | QFile::ExeOwner);
    const QString plain = temp.write(QStringLiteral("plain"), "x");
    const QString login = temp.write(QStringLiteral("login"), "#!/bin/sh\n");
    QFile::setPermissions(login, QFile::ReadOwner | QFile::ExeOwner);
    const struct {
        const char* name;
        std::optional<QString> configured;
        std::optional<QString> shellVariable;
        QString loginShell;
        QString chosen;
    } cases[] = {
        {"configured wins", QStringLiteral("/opt/fish"), bash, login, QStringLiteral("/opt/fish")},
        {"executable SHELL", std::nullopt, bash, login, bash},
        {"SHELL not executable", std::nullopt, plain, login, login},
        {"SHELL missing file", std::nullopt, temp.file("nothing"), login, login},
        {"SHELL unset", std::nullopt, std::nullopt, login, login},
        {"SHELL a folder", std::nullopt, temp.path(), login, login},
        {"no login shell", std::nullopt, std::nullopt, QString(), QStringLiteral("/bin/sh")},
        {"login shell gone", std::nullopt, std::nullopt, temp.file("gone"), QStringLiteral("/bin/sh")},
    };
    for (const auto& c : cases) {
        QProcessEnvironment env;
        if (c.shellVariable)
            env.insert(QStringLiteral("SHELL"), *c.shellVariable);
        EXPECT_EQ(TerminalSession::chooseShell(c.configured, env, c.loginShell), c.chosen) << c.name;
    }
}

TEST_F(TerminalSessionTest, StartsALoginShellWithItsTerminalInTheHomeFolder)
{
    environment.insert(QStringLiteral("TERM"), QStringLiteral("dumb"));
    environment.insert(QStringLiteral("COLORTERM"), QStringLiteral("no"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));
    auto session = make();
    session->start();
    ASSERT_TRUE(processes.last() && processes.last()->started);
    const auto& started = *processes.last()->started;
    EXPECT_EQ(started.program, "/bin/sh");
    EXPECT_EQ(started.arguments, QStringList{QStringLiteral("-l")});
    EXPECT_EQ(started.workingDirectory, "/home/someone");
    EXPECT_EQ(valueIn(started.environment, QStringLiteral("TERM")), "xterm-256color");
    EXPECT_EQ(valueIn(started.environment, QStringLiteral("COLORTERM")), "truecolor");
    EXPECT_EQ(valueIn(started.environment, QStringLiteral("LANG")), "de_DE.UTF-8");
    EXPECT_TRUE(session->running());
    EXPECT_EQ(session->revision(), 1);

    // A second start while it runs changes nothing.
    session->start();
    EXPECT_EQ(processes.made.size(), 1u);
    EXPECT_EQ(session->revision(), 1);
}

TEST_F(TerminalSessionTest, TitleIsCutAndResetWhenTheShellEnds)
{
    auto session = make(QStringLiteral("/bin/sh"));
    session->start();
    FakeTerminalProcess* shell = processes.last();
    shell->output("\x1b]2;" + QByteArray(150, 't') + "\x07hello\r\n");
    EXPECT_EQ(session->title(), QString(100, QLatin1Char('t')));
    EXPECT_TRUE(session->screen().text().startsWith(QStringLiteral("hello")));

    shell->exit(0);
    EXPECT_FALSE(session->running());
    EXPECT_EQ(session->title(), "Terminal");
    EXPECT_TRUE(session->screen().text().startsWith(QStringLiteral("hello"))); // the last screen stays

    // The next start is a fresh, empty screen.
    session->start();
    EXPECT_EQ(session->revision(), 2);
    EXPECT_TRUE(session->screen().text().isEmpty());
}

TEST_F(TerminalSessionTest, ReportsOfAReplacedShellAreIgnored)
{
    auto session = make(QStringLiteral("/bin/sh"));
    session->start();
    FakeTerminalProcess* first = processes.last();
    const auto staleOutput = first->events.output;
    const auto staleExit = first->events.exited;
    session->stop();
    EXPECT_TRUE(first->terminated);
    session->start();
    ASSERT_EQ(processes.made.size(), 2u);

    staleOutput("\x1b]2;old\x07stale");
    staleExit(1);
    EXPECT_TRUE(session->running());
    EXPECT_EQ(session->title(), "Terminal");
    EXPECT_TRUE(session->screen().text().isEmpty());
}

TEST_F(TerminalSessionTest, StopOnAnEndedSessionSendsNothing)
{
    auto session = make(QStringLiteral("/bin/sh"));
    session->stop(); // never started
    EXPECT_TRUE(processes.made.empty());
    session->start();
    processes.last()->exit();
    processes.last()->terminated = false;
    session->stop();
    EXPECT_FALSE(processes.last()->terminated);
    EXPECT_EQ(session->title(), "Terminal");
}

TEST_F(TerminalSessionTest, AFailedStartLeavesTheSessionEnded)
{
    processes.startSucceeds = false;
    auto session = make(QStringLiteral("/nowhere/sh"));
    session->start();
    EXPECT_FALSE(session->running());
    EXPECT_EQ(session->revision(), 1);
    EXPECT_EQ(session->title(), "Terminal");
}

TEST_F(TerminalSessionTest, AppearanceFollowsFontSizeAndThemeOnlyWhenTheyChange)
{
    auto session = make();
    QSignalSpy applied(session.get(), &TerminalSession::appearanceChanged);
    const struct {
        const char* font;
        double size;
        const char* theme;
        const char* family;
        TerminalRgb foreground;
        TerminalRgb background;
    } cases[] = {
        {"Automatic", 13, "System", "", terminalRgb(230, 230, 230), terminalRgb(10, 10, 10)},
        {"Menlo", 16, "Dark", "Menlo", terminalRgb(230, 230, 230), terminalRgb(10, 10, 10)},
        {"Menlo", 16, "Light", "Menlo", terminalRgb(0, 0, 0), terminalRgb(240, 240, 240)},
        {"Courier", 12, "Sepia", "", terminalRgb(230, 230, 230), terminalRgb(10, 10, 10)},
    };
    for (const auto& c : cases) {
        ExtraPreferences p;
        p.terminalFont = QLatin1String(c.font);
        p.terminalFontSize = c.size;
        p.terminalTheme = QLatin1String(c.theme);
        session->configure(p);
        EXPECT_EQ(session->fontFamily(), QLatin1String(c.family)) << c.font;
        EXPECT_EQ(session->fontSize(), c.size);
        EXPECT_EQ(session->foreground(), c.foreground) << c.theme;
        EXPECT_EQ(session->background(), c.background) << c.theme;
    }
    EXPECT_EQ(applied.count(), 4);
    ExtraPreferences same;
    same.terminalFont = QStringLiteral("Courier");
    same.terminalFontSize = 12;
    same.terminalTheme = QStringLiteral("Sepia");
    same.connectionAlerts = !same.connectionAlerts; // not a terminal setting
    session->configure(same);
    EXPECT_EQ(applied.count(), 4);
    EXPECT_EQ(session->appearanceKey(), "Courier:12:Sepia");

    // Menlo missing: the system's fixed font.
    menloInstalled = false;
    same.terminalFont = QStringLiteral("Menlo");
    session->configure(same);
    EXPECT_TRUE(session->fontFamily().isEmpty());
}

TEST_F(TerminalSessionTest, KeysResizeAndAccessibleText)
{
    auto session = make(QStringLiteral("/bin/sh"));
    session->start();
    FakeTerminalProcess* shell = processes.last();
    session->screen().key(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    session->screen().key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    session->screen().key(Qt::Key_C, Qt::ControlModifier, QString());
    session->screen().key(Qt::Key_Up, Qt::NoModifier, QString());
    EXPECT_EQ(shell->input, QByteArray("l\r\x03\x1b[A"));

    // A paste is bracketed only once the program asks for it.
    shell->input.clear();
    session->screen().paste(QStringLiteral("a\nb"));
    EXPECT_EQ(shell->input, QByteArray("a\rb"));
    shell->output("\x1b[?2004h");
    shell->input.clear();
    session->screen().paste(QStringLiteral("x"));
    EXPECT_EQ(shell->input, QByteArray("\x1b[200~x\x1b[201~"));

    session->resize(40, 10);
    EXPECT_EQ(shell->size, std::make_pair(40, 10));
    EXPECT_EQ(session->screen().columns(), 40);

    // 20,000 characters on screen: the last 16,384 reach assistive tools.
    session->resize(200, 100);
    QByteArray fill;
    for (int i = 0; i < 100; ++i)
        fill += QByteArray(199, char('a' + i % 26)) + "\r\n";
    shell->output(fill);
    const QString text = session->accessibleText();
    EXPECT_EQ(text.size(), TerminalSession::accessibleTextLimit);
    EXPECT_TRUE(session->screen().text().endsWith(text));
}

TEST_F(TerminalSessionTest, BulkOutputIsOneChangeAndTheTextKeepsItsLines)
{
    auto session = make(QStringLiteral("/bin/sh"));
    session->start();
    QSignalSpy changes(session.get(), &TerminalSession::screenChanged);
    QByteArray lines;
    for (int i = 0; i < 2000; ++i)
        lines += "line " + QByteArray::number(i) + "\r\n";
    processes.last()->output(lines);
    // One report for one piece of output, not one per line or cursor move.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(session->screen().text().endsWith(QStringLiteral("line 1998\nline 1999")));
    EXPECT_GT(session->screen().scrollbackLines(), 1900);
    processes.last()->output("");
    EXPECT_EQ(changes.count(), 1);

    const struct {
        const char* name;
        QByteArray output;
        QString text;
    } cases[] = {
        {"nothing", "", ""},
        {"only line ends", "\r\n\r\n", ""},
        {"trailing blanks and an empty middle line", "a  \r\n\r\nb   ", "a\n\nb"},
        {"a gap made by moving the cursor", "x\x1b[5Cy", "x     y"},
        {"wide characters keep one character each", "\xe6\x97\xa5\xe6\x9c\xac!", QStringLiteral("\u65e5\u672c!")},
        {"a combining mark stays with its letter", "e\xcc\x81t", QStringLiteral("e\u0301t")},
        // A C1 control in UTF-8 once stepped the cursor off the line; in
        // insert mode the next character then overwrote memory.
        {"C1 controls in UTF-8 are dropped", "\x1b[4h\xc2\x90}\xc2\x9b!\xc2\xa0x", QStringLiteral("}!\u00a0x")},
        // libvterm finished a lead byte cut off by a control or an escape
        // with the next text: here a C1 control again.
        {"a sequence cut by a control is not finished later", "\xc2\b\x85x", QStringLiteral("\ufffdx")},
        {"a sequence cut by an escape is not finished later", "\x1b[4h\xc2\x1b[\xcc\x81" "A",
         QStringLiteral("\ufffd\ufffdA")},
        {"a sequence cut by a letter", "a\xe2\x82" "b", QStringLiteral("a\ufffdb")},
        // A repeat of a character without width once looped for ever.
        {"a repeat repeats the last character", "ab\x1b[3bc", "abbbbc"},
        {"a repeat with nothing before it does nothing", "\x1b[3bc", "c"},
        {"a repeat of a lone combining mark does nothing", "\xcc\x81\x1b[3bc", "c"},
        {"a repeat after a title does nothing", "\x1b]0;t\x07\x1b[3bc", "c"},
        // A wide character's repeat once ran past the line's end.
        {"a repeat of a wide character does nothing", "\xe6\x97\xa5\x1b[80b", QStringLiteral("\u65e5")},
        {"a repeat of a narrow letter above ASCII", "\xc3\xa9\x1b[2b", QStringLiteral("\u00e9\u00e9\u00e9")},
    };
    for (const auto& c : cases) {
        TerminalScreen screen(4, 10);
        screen.feed(c.output);
        EXPECT_EQ(screen.text(), c.text) << c.name;
    }

    // Also when a read cuts the control in two.
    TerminalScreen screen(4, 10);
    screen.feed("\x1b[4h\xc2");
    screen.feed("\x90}x");
    EXPECT_EQ(screen.text(), QStringLiteral("}x"));
    EXPECT_EQ(screen.cursorColumn(), 2);
    screen.feed("\xc2");
    screen.feed("\xa9");
    EXPECT_EQ(screen.text(), QStringLiteral("}x\u00a9"));
    screen.feed("\xc2");
    screen.feed("\b");
    screen.feed("\x85");
    EXPECT_EQ(screen.text(), QStringLiteral("}x\u00a9\ufffd\ufffd"));
    EXPECT_EQ(screen.cursorColumn(), 4);

    // Fewer rows with the cursor above the last line of text once moved the
    // cursor off the top, and the next character wrote past the screen.
    for (const QByteArray& unfinished : {QByteArray(), QByteArray("\x1b[3")}) {
        TerminalScreen tall(20, 10);
        tall.feed(QByteArray("\r\n").repeated(16) + "t\x1b[5H" + unfinished);
        tall.resize(10, 10);
        EXPECT_EQ(tall.cursorRow(), 0);
        tall.feed("\x1b[4hA");
        EXPECT_EQ(tall.cursorRow(), 0);
        EXPECT_TRUE(tall.text().endsWith(QLatin1Char('t'))) << tall.text().toStdString();
    }
    // So did a cursor saved at a larger size when it came back.
    const struct {
        QByteArray save, restore;
    } restores[] = {{"\x1b" "7", "\x1b" "8"}, {"\x1b[?1049h", "\x1b[?1049l"}, {"\x1b[?1048h", "\x1b[?1048l"}};
    for (const auto& r : restores) {
        TerminalScreen saved(20, 40);
        saved.feed("\x1b[18;30H" + r.save);
        saved.resize(10, 20);
        saved.feed(r.restore + "A");
        EXPECT_EQ(saved.cursorRow(), 9) << r.restore.toStdString();
        EXPECT_EQ(saved.cellAt(9, 19).text, QStringLiteral("A")) << r.restore.toStdString();
    }

    // A CSI with 40 arguments once wrote past the parser's 16 and broke
    // the next mouse report; the 16th and later now run together.
    TerminalScreen many(4, 10);
    QByteArray answers;
    many.onInput = [&answers](const QByteArray& b) { answers += b; };
    // Controls, intermediates and bytes above ASCII between ESC and [ still
    // make a CSI.
    many.feed("\x1b[?1000h\x1b\xb1\x13%[" + QByteArray(20, ';'));
    many.feed(QByteArray(20, ';') + "mok");
    EXPECT_EQ(many.text(), QStringLiteral("ok"));
    many.mouseButton(TerminalScreen::MouseButton::left, true, Qt::NoModifier);
    EXPECT_TRUE(answers.startsWith("\x1b[M")) << answers.toStdString();
    // Sixteen arguments are all kept: the last one makes the text bold.
    many.feed("\x1b[" + QByteArray("0;").repeated(15) + "1mB");
    EXPECT_TRUE(many.cellAt(0, 2).bold);
}

} // namespace
