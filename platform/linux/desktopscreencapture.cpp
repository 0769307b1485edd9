#include "platform/linux/desktopscreencapture.h"

#include "platform/childprocess.h"
#include "platform/desktopentry.h"
#include "platform/linux/portalrequest.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace tarvio {

namespace {

bool startFoundProgram(const QString& program, const QStringList& arguments)
{
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && startDetachedProcess(path, arguments);
}

} // namespace

DesktopScreenCapture::DesktopScreenCapture(Clock& clock) : DesktopScreenCapture(clock, Options{}) {}

DesktopScreenCapture::DesktopScreenCapture(Clock& clock, Options options)
    : m_clock(clock), m_options(std::move(options))
{
    if (!m_options.launch)
        m_options.launch = startFoundProgram;
    if (m_options.applicationDirs.isEmpty())
        m_options.applicationDirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

DesktopScreenCapture::~DesktopScreenCapture() = default;

const QStringList& DesktopScreenCapture::recorderEntries()
{
    static const QStringList ids = {
        QStringLiteral("simplescreenrecorder"),
        QStringLiteral("vokoscreenNG"),
        QStringLiteral("kazam"),
        QStringLiteral("com.obsproject.Studio"),
    };
    return ids;
}

const QStringList& DesktopScreenCapture::screenshotCommand()
{
    static const QStringList command = {QStringLiteral("gnome-screenshot"), QStringLiteral("-i")};
    return command;
}

bool DesktopScreenCapture::startScreenshotTool()
{
    const QStringList& command = screenshotCommand();
    return m_options.launch(command.first(), command.mid(1));
}

bool DesktopScreenCapture::startRecorder()
{
    const QString searchPath = qEnvironmentVariable("PATH");
    for (const QString& id : recorderEntries()) {
        // The first folder holding the entry decides, as for any launcher:
        // a user's hidden copy hides the system's.
        for (const QString& dir : m_options.applicationDirs) {
            const QString file = QDir(dir).filePath(id + QStringLiteral(".desktop"));
            if (!QFileInfo::exists(file))
                continue;
            const std::optional<DesktopEntry> entry = readDesktopEntryFile(file);
            if (!entry || entry->type != QLatin1String("Application") || entry->hidden)
                break;
            if (!entry->tryExec.isEmpty() && !isExecutableProgram(entry->tryExec, searchPath))
                break;
            const std::optional<QStringList> argv = desktopExecArguments(entry->exec);
            if (!argv || argv->isEmpty() || !isExecutableProgram(argv->first(), searchPath))
                break;
            if (m_options.launch(argv->first(), argv->mid(1)))
                return true;
            break;
        }
    }
    return false;
}

void DesktopScreenCapture::openSystemCapture(Mode mode, std::function<void(bool opened)> opened)
{
    if (mode == Mode::video)
        return opened(startRecorder());
    if (!m_options.usePortal || !QDBusConnection::sessionBus().isConnected())
        return opened(startScreenshotTool());

    // One answer per call, from whichever of the portal, the fallback tool
    // or the time limit speaks first.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(opened));
    auto timer = std::make_shared<ClockTask>();
    QPointer<QObject> owner(&m_owner);
    auto fallBack = [this, owner, answer, timer] {
        timer->cancel();
        if (owner && *answer)
            std::exchange(*answer, {})(startScreenshotTool());
    };
    QPointer<PortalRequest> request = PortalRequest::send(
        QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"), {QString()},
        {{QStringLiteral("interactive"), true}}, portalCallMs,
        [answer, timer, fallBack](uint code, const QVariantMap&) {
            // 0 taken, 1 cancelled by the user: the portal's tool was up.
            // 2: it had no working tool behind it.
            if (code == 2)
                return fallBack();
            timer->cancel();
            if (*answer)
                std::exchange(*answer, {})(true);
        },
        [fallBack](const QString&) { fallBack(); }, &m_owner);
    timer->start(m_clock, portalAnswerSeconds, [answer, request] {
        if (request)
            request->cancel();
        // It answered the call and its tool is still with the user.
        if (*answer)
            std::exchange(*answer, {})(true);
    });
}

} // namespace tarvio
