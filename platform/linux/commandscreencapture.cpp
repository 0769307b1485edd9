#include "platform/linux/commandscreencapture.h"

#include "platform/childprocess.h"

#include <QStandardPaths>

namespace tarvio {

namespace {

bool startDetached(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && startDetachedProcess(path, arguments);
}

} // namespace

CommandScreenCapture::CommandScreenCapture(Launcher launcher)
    : m_launcher(launcher ? std::move(launcher) : Launcher(startDetached))
{
}

const std::vector<QStringList>& CommandScreenCapture::commandsFor(Mode mode)
{
    // The same tools for both modes where they record too.
    static const std::vector<QStringList> screenshot = {
        {"spectacle", "--region"},
        {"gnome-screenshot", "--interactive"},
        {"xfce4-screenshooter"},
        {"flameshot", "gui"},
    };
    static const std::vector<QStringList> video = {
        {"spectacle", "--record", "region"},
        {"simplescreenrecorder"},
    };
    return mode == Mode::video ? video : screenshot;
}

bool CommandScreenCapture::openSystemCapture(Mode mode)
{
    for (const QStringList& command : commandsFor(mode))
        if (m_launcher(command.first(), command.mid(1)))
            return true;
    return false;
}

} // namespace tarvio
