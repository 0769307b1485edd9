#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

QProcessEnvironment environment(const QString& dataDirs)
{
    QProcessEnvironment env;
    env.insert("HOME", "/nonexistent-home");
    if (!dataDirs.isNull())
        env.insert("XDG_DATA_DIRS", dataDirs);
    return env;
}

} // namespace

// The program's files beside it (build tree: build/app/tarvio with
// build/share/tarvio; installed: prefix/bin/tarvio with prefix/share/tarvio),
// else in the system data folders; a relative entry in $XDG_DATA_DIRS is
// ignored, as is a folder that does not exist.
TEST(AppPathsTest, ResourcesBesideTheProgramThenInTheDataFolders)
{
    QTemporaryDir root;
    const QString r = root.path();
    touch(r + "/build/app/tarvio");
    touch(r + "/build/share/tarvio/NoteEditor/index.html");
    touch(r + "/prefix/bin/tarvio");
    touch(r + "/prefix/share/tarvio/NoteEditor/index.html");
    touch(r + "/system/tarvio/NoteEditor/index.html");
    touch(r + "/system/tarvio/Localizations.json");
    touch(r + "/bare/bin/tarvio");
    touch(r + "/relative/tarvio/NoteEditor/index.html");

    const struct {
        const char* program;
        QString dataDirs;
        QString noteEditor;
        QString localizations;
    } cases[] = {
        {"/build/app", r + "/system", r + "/build/share/tarvio/NoteEditor", r + "/system/tarvio/Localizations.json"},
        {"/prefix/bin", r + "/system", r + "/prefix/share/tarvio/NoteEditor", r + "/system/tarvio/Localizations.json"},
        {"/bare/bin", r + "/missing:" + r + "/system", r + "/system/tarvio/NoteEditor", r + "/system/tarvio/Localizations.json"},
        {"/bare/bin", "relative:", QString(), QString()},
    };
    QDir::setCurrent(r);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.dataDirs.toStdString());
        const AppPaths paths = AppPaths::fromEnvironment(environment(c.dataDirs), r + c.program);
        EXPECT_EQ(paths.noteEditorFolder(), c.noteEditor);
        EXPECT_EQ(paths.resource("Localizations.json"), c.localizations);
        EXPECT_EQ(paths.resource("Absent"), QString());
    }
}

TEST(AppPathsTest, PicturesComeFromTheUserDirsFile)
{
    const QString home = QStringLiteral("/home/ana");
    const struct {
        const char* name;
        QByteArray text;
        QString expected; // empty: the default applies
    } cases[] = {
        {"home relative", "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ana/Bilder"},
        {"absolute", "XDG_PICTURES_DIR=\"/data/photos/\"", "/data/photos"},
        {"turned off", "XDG_PICTURES_DIR=\"$HOME/\"", ""},
        {"unquoted", "XDG_PICTURES_DIR=$HOME/Pics", ""},
        {"relative", "XDG_PICTURES_DIR=\"Pics\"", ""},
        {"escaped quote", "XDG_PICTURES_DIR=\"$HOME/a\\\"b\"", ""},
        {"other folders only", "XDG_MUSIC_DIR=\"$HOME/Music\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppPaths::picturesFromUserDirs(c.text, home), c.expected);
    }

    QTemporaryDir root;
    const AppPaths paths = AppPaths::underRoot(root.path());
    EXPECT_EQ(paths.cameraPhotosFolder(), paths.home() + QStringLiteral("/Pictures/Tarvio"));
    QDir().mkpath(root.path() + QStringLiteral("/config"));
    QFile dirs(root.path() + QStringLiteral("/config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    dirs.close();
    EXPECT_EQ(paths.cameraPhotosFolder(), paths.home() + QStringLiteral("/Fotos/Tarvio"));
}
