#include "features/apps/desktopapplications.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(DesktopApplicationsTest, FindsOnlyExactInstalledEntries)
{
    test::TempFolder temp;
    temp.write(QStringLiteral("user/applications/org.example.Player.desktop"),
               "[Desktop Entry]\nType=Application\nName=Player\nName[de]=Spieler\nIcon=player-icon\nExec=player %U\n"
               "[Desktop Action new]\nName=New window\n");
    temp.write(QStringLiteral("system/applications/org.example.Player.desktop"),
               "[Desktop Entry]\nType=Application\nName=Shadowed\n");
    temp.write(QStringLiteral("system/applications/link.desktop"), "[Desktop Entry]\nType=Link\nName=Web\n");
    temp.write(QStringLiteral("system/secret.desktop"), "[Desktop Entry]\nType=Application\nName=Outside\n");
    FakeClock clock;
    DesktopApplications apps({temp.file(QStringLiteral("user")), temp.file(QStringLiteral("system"))}, clock);

    const auto player = apps.find(QStringLiteral("org.example.Player"));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name, "Player");
    EXPECT_EQ(player->iconName, "player-icon");
    EXPECT_FALSE(apps.find(QStringLiteral("link")));
    for (const char* bad : {"../secret", "applications/../../secret", "/usr/share/applications/x", "", ".hidden",
                            "org.example.Player.desktop/.."})
        EXPECT_FALSE(apps.find(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(apps.launch(InstalledApplication{QStringLiteral("../secret"), {}, {}, temp.file("system/secret.desktop")}));
}

// The real launcher: the entry's Exec line reaches the program as
// arguments, never through a shell.
TEST(DesktopApplicationsTest, LaunchPassesShellCharactersLiterally)
{
    test::TempFolder temp;
    const QString out = temp.file(QStringLiteral("argv.txt"));
    const QString record = temp.write(QStringLiteral("bin/record"),
                                      "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out.toUtf8() + "'\n");
    QFile::setPermissions(record, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString entry = temp.write(
        QStringLiteral("data/applications/org.example.Record.desktop"),
        "[Desktop Entry]\nType=Application\nName=Record\nExec=" + record.toUtf8()
            + " \"semi;colon\" \"pipe|amp&\" \"dollar\\\\$(touch " + temp.file("pwned").toUtf8() + ")\" %f\n");
    FakeClock clock;
    std::optional<bool> result;
    launchDesktopFile(clock, QStringLiteral("gio"), entry, [&](bool ok) { result = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_TRUE(*result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out) && QFile(out).size() > 0; }, 10000));
    QTest::qWait(100);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "semi;colon\npipe|amp&\ndollar$(touch " + temp.file("pwned").toUtf8() + ")\n");
    EXPECT_FALSE(QFile::exists(temp.file(QStringLiteral("pwned"))));

    // A launcher that is missing reports failure.
    result.reset();
    launchDesktopFile(clock, temp.file(QStringLiteral("no-gio")), entry, [&](bool ok) { result = ok; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_FALSE(*result);
}

} // namespace
