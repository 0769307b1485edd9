#include "platform/linux/autostartloginitem.h"

#include "platform/desktopentry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>


namespace tarvio {

AutostartLoginItem::AutostartLoginItem(QString configHome, QString executable, QString name)
    : m_configHome(std::move(configHome))
    , m_executable(std::move(executable))
    , m_name(std::move(name))
{
}

QString AutostartLoginItem::defaultConfigHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString AutostartLoginItem::entryPath() const
{
    return m_configHome + QStringLiteral("/autostart/tarvio.desktop");
}

QString AutostartLoginItem::entryText() const
{
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\nTerminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(desktopEntryEscape(m_name), desktopEntryEscape(desktopExecLine({m_executable})));
}

bool AutostartLoginItem::isEnabled() const
{
    const std::optional<DesktopEntry> entry = readDesktopEntryFile(entryPath());
    return entry && !entry->hidden && entry->autostartEnabled;
}

std::optional<QString> AutostartLoginItem::setEnabled(bool on)
{
    const QString path = entryPath();
    if (!on) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return std::nullopt;
        return file.errorString();
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("Could not create %1").arg(QFileInfo(path).absolutePath());
    // Written beside the entry and renamed over it: a failed write leaves
    // the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(entryText().toUtf8());
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tarvio
