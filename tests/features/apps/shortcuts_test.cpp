// The shortcuts tool's runner against fixture children, its list parser,
// the service over a scripted command, and the stand-in tool on a
// temporary scripts folder.
#include "features/apps/childcommand.h"
#include "features/apps/shortcuts/appleshortcut.h"
#include "features/apps/shortcuts/appleshortcutsservice.h"
#include "features/apps/shortcutstool/shortcutsfolder.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace tarvio;
using Kind = ChildOutcome::Kind;

namespace {

QString script(test::TempFolder& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.write(name, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

ChildOutcome runTool(const QString& path, const QStringList& args, double timeout = 10, bool capture = true,
                     const std::atomic<bool>* cancel = nullptr)
{
    return runChildCommand(AppleShortcutCommand::command(path, args, timeout, capture), cancel);
}

bool alive(const QString& pidFile)
{
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = f.readAll().trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) == 0;
}

TEST(ShortcutRunnerTest, OutcomesAndTheirTexts)
{
    test::TempFolder temp;
    struct Case {
        const char* name;
        QByteArray body;
        bool capture;
        std::optional<QString> output;
        QString error;
    };
    const QString generic = QStringLiteral("The shortcut could not be run. Check it in Apple Shortcuts.");
    const Case cases[] = {
        {"silent success", "exit 0\n", true, QString(), {}},
        {"output kept untrimmed", "printf ' a b \\n'\n", true, QStringLiteral(" a b \n"), {}},
        {"not UTF-8 reads empty", "printf '\\377\\376'\n", true, QString(), {}},
        {"run discards output", "printf hello\n", false, QString(), {}},
        {"message trimmed", "printf '   it broke\\n' >&2; exit 1\n", true, std::nullopt, QStringLiteral("it broke")},
        {"no message", "exit 1\n", true, std::nullopt, generic},
        {"800 characters cut to 500", "head -c 800 /dev/zero | tr '\\0' x >&2; exit 3\n", true, std::nullopt,
         QString(500, QLatin1Char('x'))},
        {"stdout at its cap", "head -c 2000000 /dev/zero\n", true, QString(2'000'000, QChar(0)), {}},
        {"stdout over its cap", "head -c 2000001 /dev/zero; exit 0\n", true, std::nullopt,
         QStringLiteral("The shortcut returned too much data.")},
        {"stderr at its cap", "head -c 65536 /dev/zero >&2\n", true, QString(), {}},
        {"stderr over its cap, even on success", "head -c 65537 /dev/zero >&2; exit 0\n", true, std::nullopt,
         QStringLiteral("The shortcut returned too much data.")},
        {"big output of a run is never counted", "head -c 3000000 /dev/zero\n", false, QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = script(temp, QStringLiteral("tool"), c.body);
        const auto r = AppleShortcutCommand::interpret(runTool(path, {}, 20, c.capture));
        EXPECT_FALSE(r.cancelled);
        if (c.output) {
            ASSERT_TRUE(r.output) << (r.error ? r.error->description().toStdString() : "");
            EXPECT_EQ(r.output->size(), c.output->size());
            EXPECT_TRUE(*r.output == *c.output);
        } else {
            ASSERT_TRUE(r.error);
            EXPECT_EQ(r.error->description(), c.error);
        }
    }
}

TEST(ShortcutRunnerTest, MissingToolStartsNothingAndArgumentsArriveLiterally)
{
    test::TempFolder temp;
    const auto missing = AppleShortcutCommand::interpret(runTool(temp.file("none"), {}));
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->kind, AppleShortcutErrorKind::unavailable);
    const QString plain = temp.write(QStringLiteral("plain"), "#!/bin/sh\n");
    EXPECT_EQ(runTool(plain, {}).kind, Kind::unavailable) << "a file without the execute bit ran";

    const QString echo = script(temp, QStringLiteral("echo"), "for a in \"$@\"; do printf '%s\\n' \"$a\"; done\n");
    const auto r = AppleShortcutCommand::interpret(runTool(echo, {QStringLiteral("run"), QStringLiteral("$(id); `x` *")}));
    ASSERT_TRUE(r.output);
    EXPECT_EQ(*r.output, QStringLiteral("run\n$(id); `x` *\n"));
}

TEST(ShortcutRunnerTest, TimeLimitsCancelAndStubbornChildren)
{
    test::TempFolder temp;
    const QString sleeper = script(temp, QStringLiteral("sleeper"), "sleep 30\n");
    EXPECT_EQ(runTool(sleeper, {}, 0).kind, Kind::timeout) << "a time-out of 0 let the child finish";

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runTool(sleeper, {}, 0.3).kind, Kind::timeout);
    EXPECT_LT(clock.elapsed(), 3000);

    // Ignores the polite signal: killed after the grace, and the call waits for that.
    const QString pids = temp.file(QStringLiteral("pid"));
    const QString stubborn = script(temp, QStringLiteral("stubborn"),
                                    "echo $$ > '" + pids.toUtf8() + "'\ntrap '' TERM\nwhile :; do sleep 0.05; done\n");
    clock.restart();
    EXPECT_EQ(runTool(stubborn, {}, 0.2).kind, Kind::timeout);
    EXPECT_GE(clock.elapsed(), 650);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(alive(pids)) << "the stubborn child outlived the call";

    // A descendant holding the pipe keeps the run open until the deadline,
    // and goes with it.
    const QString forks = script(temp, QStringLiteral("forks"),
                                 "sleep 30 &\necho $! > '" + pids.toUtf8() + "'\nexit 0\n");
    EXPECT_EQ(runTool(forks, {}, 0.4).kind, Kind::timeout);
    TARVIO_ASSERT_SOON(!alive(pids), 3000);

    std::atomic<bool> cancel{true};
    EXPECT_EQ(runTool(sleeper, {}, 10, true, &cancel).kind, Kind::cancelled);
    std::atomic<bool> later{false};
    std::thread canceller([&later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        later = true;
    });
    clock.restart();
    EXPECT_EQ(runTool(sleeper, {}, 10, true, &later).kind, Kind::cancelled);
    canceller.join();
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(ShortcutListTest, ParsesTheToolsLines)
{
    const QString a = QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    const QString b = QStringLiteral("11111111-2222-3333-4444-555555555555");
    struct Case {
        const char* name;
        QString output;
        std::optional<QStringList> names;
    };
    const Case cases[] = {
        {"empty", QString(), QStringList{}},
        {"breaks only", QStringLiteral("\n\r\n\u2028"), QStringList{}},
        {"two with a blank line", "One (" + a + ")\n\nTwo (" + b.toLower() + ")\r\n", QStringList{"One", "Two"}},
        {"parenthesised word kept", "Backup (daily) (" + a + ")", QStringList{"Backup (daily)"}},
        {"spaces kept in the name", "  lead (" + a + ")", QStringList{"  lead"}},
        {"first name wins", "One (" + a + ")\nOther (" + a + ")", QStringList{"One"}},
        {"name without identifier", "One (" + a + ")\nnothing here", std::nullopt},
        {"36 hyphens", "x (" + QString(36, QLatin1Char('-')) + ")", std::nullopt},
        {"tab in the name", "a\tb (" + a + ")", std::nullopt},
        {"format character", QStringLiteral("a\u200Eb (") + a + ")", std::nullopt},
        {"500 characters", QString(500, QLatin1Char('n')) + " (" + a + ")", QStringList{QString(500, QLatin1Char('n'))}},
        {"501 characters", QString(501, QLatin1Char('n')) + " (" + a + ")", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = AppleShortcutCommand::parseList(c.output);
        ASSERT_EQ(list.has_value(), c.names.has_value());
        if (!list)
            continue;
        QStringList names;
        for (const AppleShortcut& s : *list)
            names << s.name;
        EXPECT_EQ(names, *c.names);
    }
    const auto ids = AppleShortcutCommand::parseList("x (" + b.toLower() + ")");
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->first().id, QUuid(b));
}

TEST(ShortcutListTest, FiveThousandAtMost)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("s%1 (%2)\n").arg(i).arg(shortcutID(QString::number(i)).toString(QUuid::WithoutBraces));
    const auto full = AppleShortcutCommand::parseList(text);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), 5000);
    // Even a repeat of an identifier fails the 5,001st line.
    EXPECT_FALSE(AppleShortcutCommand::parseList(text + "again (" + full->first().id.toString(QUuid::WithoutBraces) + ")"));
}

// ---- the service ----

struct ScriptedCommand {
    struct Call {
        QStringList arguments;
        double timeout;
        bool capture;
        std::function<void(AppleShortcutCommand::Result)> done;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    std::vector<Call> calls;
    AppleShortcutsService::Command command()
    {
        return [this](const QStringList& args, double timeout, bool capture,
                      std::function<void(AppleShortcutCommand::Result)> done) {
            auto cancel = std::make_shared<std::atomic<bool>>(false);
            calls.push_back({args, timeout, capture, std::move(done), cancel});
            return cancel;
        };
    }
    void answer(std::size_t i, const QString& output) { calls.at(i).done({output, std::nullopt, false}); }
    void fail(std::size_t i, AppleShortcutErrorKind kind, QString message = {})
    {
        calls.at(i).done({std::nullopt, AppleShortcutError{kind, std::move(message)}, false});
    }
};

class ShortcutsServiceTest : public ::testing::Test {
protected:
    FakeClock clock;
    ScriptedCommand tool;
    bool allowed = true;
    AppleShortcutsService service{clock, tool.command(), [this] { return allowed; }};
    const AppleShortcut one{shortcutID(QStringLiteral("One")), QStringLiteral("One")};
    const AppleShortcut two{shortcutID(QStringLiteral("Two")), QStringLiteral("Two")};
    QString listOf(std::initializer_list<AppleShortcut> list)
    {
        QString out;
        for (const AppleShortcut& s : list)
            out += s.name + " (" + s.id.toString(QUuid::WithoutBraces).toUpper() + ")\n";
        return out;
    }
    void load(std::initializer_list<AppleShortcut> list)
    {
        service.reload();
        tool.answer(tool.calls.size() - 1, listOf(list));
    }
};

TEST_F(ShortcutsServiceTest, ListRequestsSupersedeAndFailuresKeepTheList)
{
    service.reload();
    service.reload();
    ASSERT_EQ(tool.calls.size(), 2u);
    EXPECT_EQ(tool.calls[0].arguments, (QStringList{"list", "--show-identifiers"}));
    EXPECT_EQ(tool.calls[0].timeout, 20);
    EXPECT_TRUE(tool.calls[0].capture);
    EXPECT_TRUE(*tool.calls[0].cancel) << "the superseded child was left running";
    tool.answer(0, listOf({one}));
    EXPECT_TRUE(service.shortcuts().isEmpty()) << "a superseded answer landed";
    EXPECT_TRUE(service.loading());
    tool.answer(1, listOf({one, two}));
    EXPECT_FALSE(service.loading());
    EXPECT_EQ(service.shortcuts(), (QList<AppleShortcut>{one, two}));

    service.reload();
    tool.answer(2, QStringLiteral("broken line"));
    EXPECT_EQ(service.error(), QStringLiteral("The shortcut list could not be read."));
    EXPECT_EQ(service.shortcuts().size(), 2) << "a failed list replaced the old one";
    service.reload();
    EXPECT_TRUE(service.error().isEmpty());
    tool.fail(3, AppleShortcutErrorKind::unavailable);
    EXPECT_EQ(service.error(), QStringLiteral("Apple Shortcuts are unavailable on this Mac."));
    load({});
    EXPECT_TRUE(service.shortcuts().isEmpty());
    EXPECT_TRUE(service.error().isEmpty());

    service.reload();
    service.stop();
    EXPECT_FALSE(service.loading());
    tool.answer(5, listOf({two}));
    EXPECT_TRUE(service.shortcuts().isEmpty()) << "a stopped request answered";
}

TEST_F(ShortcutsServiceTest, OneRunAtATimeWithItsFlash)
{
    load({one, two});
    service.run(AppleShortcut{one.id, QStringLiteral("Renamed")});
    EXPECT_EQ(tool.calls.size(), 1u) << "a record that is not the listed one ran";

    service.run(one);
    ASSERT_EQ(tool.calls.size(), 2u);
    EXPECT_EQ(tool.calls[1].arguments, (QStringList{"run", one.id.toString(QUuid::WithoutBraces).toUpper()}));
    EXPECT_EQ(tool.calls[1].timeout, 600);
    EXPECT_FALSE(tool.calls[1].capture);
    EXPECT_EQ(service.runningID(), one.id);
    service.run(two);
    EXPECT_EQ(tool.calls.size(), 2u) << "a second run started meanwhile";
    tool.answer(1, QString());
    EXPECT_FALSE(service.runningID());
    EXPECT_EQ(service.completedID(), one.id);
    clock.advance(1.0);
    service.run(two);
    EXPECT_FALSE(service.completedID()) << "the earlier mark outlived the next run";
    tool.answer(2, QString());
    clock.advance(1.5);
    EXPECT_EQ(service.completedID(), two.id) << "the old flash cleared the new mark";
    clock.advance(0.6);
    EXPECT_FALSE(service.completedID());

    service.run(one);
    tool.fail(3, AppleShortcutErrorKind::failed, QStringLiteral("it broke"));
    EXPECT_EQ(service.error(), QStringLiteral("it broke"));
    EXPECT_FALSE(service.completedID());
}

TEST_F(ShortcutsServiceTest, RefusedCancelledAndStoppedRuns)
{
    load({one});
    allowed = false;
    service.reload();
    service.run(one);
    EXPECT_EQ(service.error(),
              QStringLiteral("Allow Tarvio to control Apple Shortcuts in Permissions before running a shortcut."));
    EXPECT_FALSE(service.runningID());
    EXPECT_TRUE(service.loading()) << "the refusal touched the list request";
    tool.answer(1, listOf({one}));

    allowed = true;
    service.run(one);
    ASSERT_EQ(tool.calls.size(), 3u);
    service.cancelRun();
    EXPECT_FALSE(service.runningID());
    EXPECT_TRUE(*tool.calls[2].cancel);
    tool.answer(2, QString());
    EXPECT_FALSE(service.completedID()) << "an abandoned run flashed";
    tool.fail(2, AppleShortcutErrorKind::timeout);
    EXPECT_TRUE(service.error().isEmpty());

    service.run(one);
    service.stop();
    EXPECT_FALSE(service.runningID());
    EXPECT_TRUE(*tool.calls[3].cancel);
}

TEST(ShortcutsServiceToolTest, TheStandInToolListsAndRunsOnTheRealRunner)
{
    test::TempFolder temp;
    const QString folder = temp.path() + QStringLiteral("/data/Tarvio/Shortcuts");
    QDir().mkpath(folder);
    const auto add = [&](const QString& file, const QByteArray& body) {
        const QString path = folder + QLatin1Char('/') + file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    add(QStringLiteral("Morning.sh"), "printf done > \"$(dirname \"$0\")/../ran\"\n");
    add(QStringLiteral("Broken"), "echo 'no network' >&2; exit 4\n");
    QFile plain(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    const bool had = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (temp.path() + QStringLiteral("/data")).toLocal8Bit());
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        if (had)
            qputenv("XDG_DATA_HOME", before);
        else
            qunsetenv("XDG_DATA_HOME");
    });

    const QString tool = qEnvironmentVariable("TARVIO_BINARY_DIR") + QStringLiteral("/app/tarvio-shortcuts");
    ASSERT_TRUE(QFile::exists(tool)) << tool.toStdString();
    FakeClock clock;
    AppleShortcutsService service(clock, AppleShortcutsService::toolCommand(tool), [] { return true; });
    service.reload();
    TARVIO_ASSERT_SOON(!service.loading(), 10000);
    ASSERT_TRUE(service.error().isEmpty()) << service.error().toStdString();
    ASSERT_EQ(service.shortcuts().size(), 2);
    EXPECT_EQ(service.shortcuts()[0].name, QStringLiteral("Broken"));
    EXPECT_EQ(service.shortcuts()[1].id, shortcutID(QStringLiteral("Morning")));

    service.run(service.shortcuts()[1]);
    TARVIO_ASSERT_SOON(!service.runningID(), 10000);
    EXPECT_EQ(service.completedID(), shortcutID(QStringLiteral("Morning")));
    QFile ran(temp.path() + QStringLiteral("/data/Tarvio/ran"));
    ASSERT_TRUE(ran.open(QIODevice::ReadOnly));
    EXPECT_EQ(ran.readAll(), "done");

    service.run(service.shortcuts()[0]);
    TARVIO_ASSERT_SOON(!service.runningID(), 10000);
    EXPECT_EQ(service.error(), QStringLiteral("no network"));
}

} // namespace

