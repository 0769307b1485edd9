// The default calendar application: the MIME query's answer and the launch
// through the catalogue, against a stand-in for xdg-mime.
#include "features/apps/defaultcalendar.h"
#include "features/apps/desktopapplications.h"
#include "features/apps/fakeapplicationcatalog.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(DefaultCalendar, QueryAnswerNamesAPlainEntry)
{
    const struct {
        const char* output;
        std::optional<QString> id;
    } cases[] = {
        {"org.gnome.Calendar.desktop\n", QStringLiteral("org.gnome.Calendar")},
        {"  evolution-calendar.desktop  \nsecond.desktop\n", QStringLiteral("evolution-calendar")},
        {"", std::nullopt},
        {"\n", std::nullopt},
        {".desktop\n", std::nullopt},
        {"calendar\n", std::nullopt},
        {"../../bin/sh.desktop\n", std::nullopt},
        {"/usr/share/applications/cal.desktop\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultCalendarLauncher::desktopIdFromQuery(c.output), c.id) << c.output;
}

class DefaultCalendarLaunch : public testing::Test {
protected:
    // A query tool that prints `answer` for exactly the expected arguments.
    QString tool(const QByteArray& answer, int exitCode = 0)
    {
        const QString path = folder.write(QStringLiteral("xdg-mime"),
                                          "#!/bin/sh\n[ \"$*\" = \"query default text/calendar\" ] || exit 3\nprintf '" +
                                              answer + "'\nexit " + QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    std::optional<bool> open(const QString& query)
    {
        DefaultCalendarLauncher launcher(apps, clock, query);
        std::optional<bool> result;
        launcher.open([&](bool launched) { result = launched; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
        return result;
    }

    test::TempFolder folder;
    FakeClock clock;
    FakeApplications apps;
};

TEST_F(DefaultCalendarLaunch, StartsTheEntryTheDesktopNames)
{
    apps.installed[QStringLiteral("org.example.Calendar")] = {QStringLiteral("org.example.Calendar"),
                                                              QStringLiteral("Calendar"), {}, {}};
    EXPECT_EQ(open(tool("org.example.Calendar.desktop\\n")), true);
    EXPECT_EQ(apps.launched, std::vector<QString>{QStringLiteral("org.example.Calendar")});
}

TEST_F(DefaultCalendarLaunch, NothingStartsWithoutAnInstalledDefault)
{
    apps.installed[QStringLiteral("org.example.Calendar")] = {QStringLiteral("org.example.Calendar"),
                                                              QStringLiteral("Calendar"), {}, {}};
    EXPECT_EQ(open(tool("org.example.Missing.desktop\\n")), false) << "named but not installed";
    EXPECT_EQ(open(tool("")), false) << "no default";
    EXPECT_EQ(open(tool("org.example.Calendar.desktop\\n", 1)), false) << "the query failed";
    EXPECT_EQ(open(folder.file(QStringLiteral("no-such-tool"))), false);
    EXPECT_TRUE(apps.launched.empty());
}

// The real chain: xdg-mime reads the default from a temporary XDG tree, and
// gio starts that entry, whose program records its arguments.
class DefaultCalendarDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
            GTEST_SKIP() << "xdg-utils or gio is not installed (scripts/setup installs both)";
        // Names a desktop would set make xdg-mime ask that desktop instead.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS",
                                 "XDG_CONFIG_DIRS"})
            saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
            qunsetenv(name);
        qputenv("XDG_CONFIG_HOME", tree.file(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", tree.file(QStringLiteral("data")).toUtf8());
        qputenv("XDG_DATA_DIRS", tree.file(QStringLiteral("system")).toUtf8());
        qputenv("XDG_CONFIG_DIRS", tree.file(QStringLiteral("etc")).toUtf8());
    }
    void TearDown() override
    {
        for (const auto& v : saved)
            v.wasSet ? qputenv(v.name, v.value) : qunsetenv(v.name);
    }

    struct SavedVariable {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<SavedVariable> saved;
    test::TempFolder tree;
    FakeClock clock;
};

TEST_F(DefaultCalendarDesktop, OpenStartsTheHandlerTheMimeDatabaseNames)
{
    // xdg-mime's own lookup takes the Exec line's first word as the program,
    // so the fixture's path has no space.
    const QString record = tree.write(QStringLiteral("bin/planner"),
                                      "#!/bin/sh\nprintf 'started:%s\\n' \"$#\" > \"$0.argv\"\n");
    QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    tree.write(QStringLiteral("data/applications/org.example.Planner.desktop"),
               "[Desktop Entry]\nType=Application\nName=Planner\nMimeType=text/calendar;\nExec=" + record.toUtf8() + "\n");
    tree.write(QStringLiteral("data/applications/org.example.Other.desktop"),
               "[Desktop Entry]\nType=Application\nName=Other\nMimeType=text/calendar;\nExec=" + record.toUtf8()
                   + " other\n");
    tree.write(QStringLiteral("config/mimeapps.list"),
               "[Default Applications]\ntext/calendar=org.example.Planner.desktop\n");

    DesktopApplications apps(DesktopApplications::dataFoldersFromEnvironment(), clock);
    DefaultCalendarLauncher launcher(apps, clock);
    std::optional<bool> result;
    launcher.open([&](bool launched) { result = launched; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_TRUE(*result);
    const QString argv = record + QStringLiteral(".argv");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile(argv).size() > 0; }, 10000)) << "the named handler never started";
    QFile file(argv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "started:0\n");
}

} // namespace
