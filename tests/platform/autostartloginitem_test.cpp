#include "platform/desktopentry.h"
#include "platform/linux/autostartloginitem.h"
#include "tests/support/tempfolder.h"

#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace tarvio;

namespace {

TEST(AutostartLoginItemTest, ReadsTheStateOfTheEntry)
{
    const struct {
        const char* body; // nullptr: no file
        bool on;
    } cases[] = {
        {nullptr, false},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/tarvio\n", true},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/tarvio\nHidden=true\n", false},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/tarvio\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/tarvio\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Other]\nHidden=true\n[Desktop Entry]\nExec=tarvio\n", true},
    };
    for (const auto& c : cases) {
        test::TempFolder home;
        if (c.body)
            home.write("autostart/tarvio.desktop", c.body);
        const AutostartLoginItem item(home.path(), "/usr/bin/tarvio", "Tarvio");
        EXPECT_EQ(item.isEnabled(), c.on) << (c.body ? c.body : "(none)");
    }
}

TEST(AutostartLoginItemTest, OnWritesTheEntryAndOffRemovesOnlyIt)
{
    test::TempFolder home;
    home.write("autostart/other.desktop", "[Desktop Entry]\nExec=other\n");
    AutostartLoginItem item(home.path(), "/usr/bin/tarvio", "Tarvio");
    EXPECT_EQ(item.setEnabled(true), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    const auto entry = readDesktopEntryFile(item.entryPath());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, "Application");
    EXPECT_EQ(desktopExecArguments(entry->exec), QStringList{"/usr/bin/tarvio"});
    // A hidden entry is switched on again by writing it whole.
    home.write("autostart/tarvio.desktop", "[Desktop Entry]\nExec=/usr/bin/tarvio\nHidden=true\n");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(item.setEnabled(true), std::nullopt);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(item.setEnabled(false), std::nullopt);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(QFile::exists(item.entryPath()));
    EXPECT_TRUE(QFile::exists(home.file("autostart/other.desktop")));
    EXPECT_EQ(item.setEnabled(false), std::nullopt); // already off
}

TEST(AutostartLoginItemTest, AReadOnlyFolderReportsAndKeepsTheOldEntry)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only folders";
    test::TempFolder home;
    const QByteArray old = "[Desktop Entry]\nExec=/old/tarvio\nX-GNOME-Autostart-enabled=false\n";
    home.write("autostart/tarvio.desktop", old);
    QFile::setPermissions(home.file("autostart"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    AutostartLoginItem item(home.path(), "/usr/bin/tarvio", "Tarvio");
    const auto on = item.setEnabled(true);
    ASSERT_TRUE(on);
    EXPECT_FALSE(on->isEmpty());
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(home.read("autostart/tarvio.desktop"), old);
    EXPECT_TRUE(item.setEnabled(false));
    EXPECT_TRUE(QFile::exists(item.entryPath()));
    QFile::setPermissions(home.file("autostart"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(AutostartLoginItemTest, AFileInPlaceOfTheFolderReports)
{
    test::TempFolder home;
    home.write("autostart", "not a folder");
    AutostartLoginItem item(home.path(), "/usr/bin/tarvio", "Tarvio");
    const auto on = item.setEnabled(true);
    ASSERT_TRUE(on);
    EXPECT_FALSE(on->isEmpty());
    EXPECT_FALSE(item.isEnabled());
    EXPECT_EQ(home.read("autostart"), "not a folder");
}

TEST(DesktopExecTest, QuotedArgumentsReadBackAsWritten)
{
    const QStringList cases[] = {
        {"/usr/bin/tarvio"},
        {"/opt/my apps/tarvio"},
        {"/opt/it's \"here\"/tarvio"},
        {"/opt/100%/tarvio", "--x"},
        {"/opt/back\\slash/$HOME/`cmd`/tarvio"},
        {"/opt/tab\tand\nnewline/tarvio"},
        {"/a;b|c&d>e<f~g*h?i#j(k)l/tarvio", ""},
    };
    for (const QStringList& arguments : cases) {
        const QString line = desktopExecLine(arguments);
        EXPECT_EQ(desktopExecArguments(line), arguments) << line.toStdString();
        // Through the file's own escaping as well.
        const QString file = "[Desktop Entry]\nExec=" + desktopEntryEscape(line) + "\n";
        EXPECT_EQ(desktopExecArguments(parseDesktopEntry(file.toUtf8()).exec), arguments) << file.toStdString();
    }
    EXPECT_EQ(desktopExecLine({"/opt/my apps/x", "%f"}), "\"/opt/my apps/x\" %%f");
    EXPECT_EQ(desktopExecArguments("player --new %U \"%%d\" 50%%"), (QStringList{"player", "--new", "%d", "50%"}));
    EXPECT_EQ(desktopExecArguments("\"/open"), std::nullopt);
    EXPECT_EQ(desktopExecArguments("  "), QStringList{});
}

// The entry as the desktop reads it: it validates, and its Exec starts a
// program whose path has spaces and quotes with no shell in between.
TEST(AutostartLoginItemTest, TheEntryValidatesAndStartsTheProgram)
{
    test::TempFolder home;
    const QString program = home.write("my \"odd\" it's 100% bin/record argv",
                                       "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$#\" > \"$(dirname \"$0\")/ran\"\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    AutostartLoginItem item(home.path(), program, "Tarvio");
    ASSERT_EQ(item.setEnabled(true), std::nullopt);
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validator.isEmpty()) {
        QProcess check;
        check.start(validator, {item.entryPath()});
        ASSERT_TRUE(check.waitForFinished(10000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
        EXPECT_EQ(check.readAllStandardOutput(), QByteArray());
    }
    const auto arguments = desktopExecArguments(readDesktopEntryFile(item.entryPath())->exec);
    ASSERT_TRUE(arguments && !arguments->isEmpty());
    QProcess run;
    run.start(arguments->front(), arguments->mid(1));
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitCode(), 0);
    EXPECT_EQ(home.read("my \"odd\" it's 100% bin/ran"), (program + "\n0\n").toUtf8());
}

} // namespace
