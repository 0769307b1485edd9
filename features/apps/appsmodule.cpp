#include "features/apps/appsmodule.h"

#include "features/apps/launcher/applauncherstore.h"
#include "features/apps/qml/launcherviewmodel.h"
#include "features/apps/terminal/terminalsession.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "platform/desktopentry.h"
#include "ui/qmlinstance.h"

namespace tarvio {

AppsModule::AppsModule(Clock& clock, Defaults& defaults, IslandContext& island, QStringList dataFolders,
                       Platform platform)
    : m_catalog(dataFolders, clock, platform.launcher)
    , m_calendar(m_catalog, clock)
{
    AppLauncherStore::Host host{
        .island = island,
        .launch = [&clock, launcher = platform.launcher](const QString& file, std::function<void(bool)> done) {
            launchDesktopFile(clock, launcher, file, std::move(done));
        },
        .dataFolders = std::move(dataFolders),
        .searchPath = platform.searchPath,
        .locales = desktopEntryLocalesFromEnvironment(),
        .chooser = platform.fileChooser,
    };
    m_launcher = std::make_unique<AppLauncherStore>(defaults, std::move(host));
    m_launcherView = std::make_unique<LauncherViewModel>(island, *m_launcher);

    if (platform.terminals) {
        m_terminal = std::make_unique<TerminalSession>(TerminalSession::Host{
            .processes = *platform.terminals,
            .homeFolder = platform.homeFolder,
            .loginShell = platform.loginShell,
            .fontInstalled = platform.fontInstalled,
        });
        m_terminal->configure(island.settings().extra);
        // Hiding the tab ends its shell; the look follows the settings.
        m_settingsWatch = island.watchSettings([this, &island](const TarvioSettings&) {
            const TarvioSettings& now = island.settings();
            m_terminal->configure(now.extra);
            if (now.hiddenTabs.contains(QStringLiteral("Terminal")))
                m_terminal->stop();
        });
    }
}

AppsModule::~AppsModule() = default;

void AppsModule::stop()
{
    if (m_terminal)
        m_terminal->stop();
}

void AppsModule::publish()
{
    QmlInstance<LauncherViewModel>::set(m_launcherView.get());
    QmlInstance<TerminalSession>::set(m_terminal.get());
}

} // namespace tarvio
