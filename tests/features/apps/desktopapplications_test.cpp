#include "features/apps/desktopapplications.h"
#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"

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

} // namespace
