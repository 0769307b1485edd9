// The default calendar application: the MIME query's answer and the launch
// through the catalogue, against a stand-in for xdg-mime.
#include "features/apps/defaultcalendar.h"
#include "features/apps/fakeapplicationcatalog.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QFile>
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

} // namespace
