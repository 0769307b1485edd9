#include "platform/desktopentry.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

TEST(DesktopEntryTest, ReadsTheMainGroupOnly)
{
    const DesktopEntry e = parseDesktopEntry(
        "# comment\n[Other]\nName=Before\n[Desktop Entry]\nType = Application\nName=Player\nIcon=player\n"
        "TryExec=player\nExec=player --x %U\nStartupWMClass=PlayerWin\nHidden=true\nNoDisplay=false\n"
        "[Desktop Action new]\nName=New window\nExec=other\n[Desktop Entry]\nName=Repeated\n");
    EXPECT_EQ(e.type, "Application");
    EXPECT_EQ(e.name, "Player");
    EXPECT_EQ(e.icon, "player");
    EXPECT_EQ(e.tryExec, "player");
    EXPECT_EQ(e.exec, "player --x %U");
    EXPECT_EQ(e.startupWMClass, "PlayerWin");
    EXPECT_TRUE(e.hidden);
    EXPECT_FALSE(e.noDisplay);
}

TEST(DesktopEntryTest, PicksTheBestLocalizedName)
{
    const QByteArray body = "[Desktop Entry]\nName[de]=Spieler\nName=Player\nName[de_AT]=Abspieler\nName[fr]=Lecteur\n";
    const struct {
        const char* locale;
        const char* name;
    } cases[] = {
        {"de_AT.UTF-8", "Abspieler"}, {"de_DE.UTF-8", "Spieler"}, {"de_AT@euro", "Abspieler"},
        {"fr", "Lecteur"},             {"ja_JP", "Player"},        {"C", "Player"},
        {"", "Player"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDesktopEntry(body, desktopEntryLocales(QLatin1String(c.locale))).name, QLatin1String(c.name))
            << c.locale;
    EXPECT_EQ(desktopEntryLocales(QStringLiteral("sr_RS.UTF-8@latin")),
              (QStringList{"sr_RS@latin", "sr_RS", "sr@latin", "sr"}));
}

TEST(DesktopEntryTest, UnescapesValuesAndIgnoresBrokenLines)
{
    const DesktopEntry e = parseDesktopEntry("[Desktop Entry]\nName=A\\sB\\\\C\\n\\q\n=novalue\nbroken line\nIcon=\n");
    EXPECT_EQ(e.name, "A B\\C\n\\q");
    EXPECT_TRUE(e.icon.isEmpty());
    EXPECT_EQ(parseDesktopEntry(QByteArray(1024 * 1024 + 1, 'x')), DesktopEntry{});
    EXPECT_EQ(parseDesktopEntry("\xff\xfe[Desktop Entry]\nName=x"), DesktopEntry{});
}

TEST(DesktopEntryTest, ExecProgramUndoesQuoting)
{
    const struct {
        const char* exec;
        const char* program;
    } cases[] = {
        {"player %U", "player"},
        {"  /usr/bin/player", "/usr/bin/player"},
        {R"("/opt/My App/run" --flag)", "/opt/My App/run"},
        {R"("/opt/q\"uote")", "/opt/q\"uote"},
        {R"("/opt/unterminated)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopExecProgram(QString::fromUtf8(c.exec)), QString::fromUtf8(c.program)) << c.exec;
}

TEST(DesktopEntryTest, ProgramsAreFoundOnlyAsExecutableFiles)
{
    test::TempFolder temp;
    const QString run = temp.write(QStringLiteral("bin/run"), "#!/bin/sh\n");
    QFile::setPermissions(run, QFile::ReadOwner | QFile::ExeOwner);
    temp.write(QStringLiteral("bin/data"), "x");
    const QString path = QStringLiteral("relative:") + temp.file(QStringLiteral("bin"));
    EXPECT_TRUE(isExecutableProgram(QStringLiteral("run"), path));
    EXPECT_TRUE(isExecutableProgram(run, QString()));
    EXPECT_FALSE(isExecutableProgram(QStringLiteral("data"), path));
    EXPECT_FALSE(isExecutableProgram(QStringLiteral("bin"), temp.path())); // a folder
    EXPECT_FALSE(isExecutableProgram(QStringLiteral("bin/run"), temp.path()));
    EXPECT_FALSE(isExecutableProgram(QString(), path));
    // A FIFO in place of an entry is never read.
    const QString fifo = temp.file(QStringLiteral("fifo.desktop"));
    ASSERT_TRUE(test::makeSpecialFile(fifo, test::SpecialFile::fifo));
    test::finishesWithin(2000, "reading a FIFO", [&] { EXPECT_FALSE(readDesktopEntryFile(fifo)); });
}

} // namespace
