#include "platform/linux/commandsettingspanes.h"

#include "platform/childprocess.h"

#include <QLoggingCategory>
#include <QStandardPaths>
#include <map>

Q_LOGGING_CATEGORY(lcSettingsPanes, "SettingsPanes")

namespace tarvio {

namespace {

const std::map<QString, QStringList>& commands()
{
    static const std::map<QString, QStringList> table = {
        {SettingsPanes::privacyPane("Camera"), {"gnome-control-center", "camera"}},
        {SettingsPanes::privacyPane("Microphone"), {"gnome-control-center", "microphone"}},
        {SettingsPanes::privacyPane("LocationServices"), {"gnome-control-center", "location"}},
        {SettingsPanes::privacyPane("Bluetooth"), {"gnome-control-center", "bluetooth"}},
        {SettingsPanes::privacyPane("Accessibility"), {"gnome-control-center", "universal-access"}},
        {QString::fromLatin1(SettingsPanes::prefix) + QStringLiteral("com.apple.Notifications"),
         {"gnome-control-center", "notifications"}},
    };
    return table;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && startDetachedProcess(path, arguments);
}

} // namespace

CommandSettingsPanes::CommandSettingsPanes(Launcher launcher)
    : m_launcher(launcher ? std::move(launcher) : Launcher(startDetached))
{
}

std::optional<QStringList> CommandSettingsPanes::commandFor(const QString& paneId)
{
    const auto it = commands().find(paneId);
    if (it == commands().end())
        return std::nullopt;
    return it->second;
}

bool CommandSettingsPanes::open(const QString& paneId)
{
    const auto command = commandFor(paneId);
    if (command && m_launcher(command->first(), command->mid(1)))
        return true;
    qCInfo(lcSettingsPanes) << "no settings pane opened for" << paneId;
    m_unopened.append(paneId);
    return false;
}

} // namespace tarvio
