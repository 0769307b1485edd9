#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tarvio {

// Every folder the application uses, from the XDG base directories.
// "Application Support" is $XDG_DATA_HOME.
class AppPaths {
public:
    AppPaths(QString home, QString dataHome, QString configHome, QString cacheHome, QString runtimeDir,
             QString programFolder = {}, QStringList dataDirs = {});

    // `programFolder` empty: the running program's folder, when there is one.
    static AppPaths fromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                                    const QString& programFolder = {});
    // Everything below one folder, for tests.
    static AppPaths underRoot(const QString& root);

    QString home() const { return m_home; }
    QString applicationSupport() const { return m_dataHome; }
    QString dataFolder() const;          // <Application Support>/Tarvio
    QString earlierDataFolder() const;   // <Application Support>/Kirvu
    QString configFolder() const;        // $XDG_CONFIG_HOME/Tarvio
    QString cacheFolder() const;         // $XDG_CACHE_HOME/Tarvio
    QString runtimeFolder() const;       // $XDG_RUNTIME_DIR, else the temp folder
    QString defaultsFile(const QString& domain) const; // <config>/<domain>.json
    QString contentFile() const;         // <data>/data.json
    QString alertSoundsFolder() const;   // <data>/AlertSounds
    // XDG_PICTURES_DIR of <config>/user-dirs.dirs, else <home>/Pictures.
    QString picturesFolder() const;
    // <pictures>/Tarvio, the same name in every language.
    QString cameraPhotosFolder() const { return picturesFolder() + QStringLiteral("/Tarvio"); }
    // The value of XDG_PICTURES_DIR in a user-dirs.dirs text ("$HOME/..."
    // or absolute), else empty.
    static QString picturesFromUserDirs(const QByteArray& text, const QString& home);

    // The program's read-only files: <program>/../share/tarvio (the build
    // tree and an install alike), then <dir>/tarvio for each of
    // $XDG_DATA_DIRS. Only folders that exist, first match first.
    QStringList resourceFolders() const;
    // The canonical path of the first resource folder holding `name`, else
    // empty. `name` is one of the program's own, never outside input.
    QString resource(const QString& name) const;
    QString noteEditorFolder() const { return resource(QStringLiteral("NoteEditor")); }

private:
    QString m_home, m_dataHome, m_configHome, m_cacheHome, m_runtimeDir, m_programFolder;
    QStringList m_dataDirs;
};

} // namespace tarvio
