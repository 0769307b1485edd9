#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace tarvio {

// Every folder the application uses, from the XDG base directories.
// "Application Support" is $XDG_DATA_HOME.
class AppPaths {
public:
    AppPaths(QString home, QString dataHome, QString configHome, QString cacheHome, QString runtimeDir);

    static AppPaths fromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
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

private:
    QString m_home, m_dataHome, m_configHome, m_cacheHome, m_runtimeDir;
};

} // namespace tarvio
