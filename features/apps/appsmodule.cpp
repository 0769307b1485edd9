#include "features/apps/appsmodule.h"

#include "features/apps/launcher/applauncherstore.h"
#include "features/apps/packages/packagemanager.h"
#include "features/apps/qml/launcherviewmodel.h"
#include "features/apps/qml/packagesviewmodel.h"
#include "features/apps/qml/shortcutsviewmodel.h"
#include "features/apps/shortcuts/appleshortcutsservice.h"
#include "features/apps/shortcutstool/shortcutsfolder.h"
#include "features/apps/terminal/terminalsession.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "platform/childprocess.h"
#include "platform/desktopentry.h"
#include "platform/filemanager.h"
#include "ui/qmlinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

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

    const QString tool = platform.shortcutsTool.isEmpty()
                             ? QCoreApplication::applicationDirPath() + QStringLiteral("/tarvio-shortcuts")
                             : platform.shortcutsTool;
    // Scripts need no grant on the desktop.
    m_shortcuts = std::make_unique<AppleShortcutsService>(clock, AppleShortcutsService::toolCommand(tool), [] { return true; });
    m_shortcutsView = std::make_unique<ShortcutsViewModel>(
        island, *m_shortcuts,
        ShortcutsViewModel::Host{.showSettingsPage = platform.showSettingsPage,
                                 .closePalette = platform.closePalette,
                                 .openFolder = [files = platform.fileManager] {
                                     const QString folder = shortcutsFolder();
                                     QDir().mkpath(folder);
                                     if (files)
                                         files->reveal({folder});
                                 }});
    m_shortcutSelection = std::make_unique<ShortcutSelectionModel>(island, *m_shortcuts);
    const QStringList brew =
        platform.brewCandidates.isEmpty() ? PackageManager::defaultCandidates() : platform.brewCandidates;
    const auto findBrew = [brew] { return PackageManager::findExecutable(brew); };
    m_packages = std::make_unique<PackageManager>(PackageManager::toolCommand(findBrew), findBrew);
    std::function<void()> openUpdates;
    if (const QString software = QStandardPaths::findExecutable(QStringLiteral("gnome-software")); !software.isEmpty())
        openUpdates = [software] { startDetachedProcess(software, {QStringLiteral("--mode=updates")}); };
    m_packagesView = std::make_unique<PackagesViewModel>(island, *m_packages, std::move(openUpdates));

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
    m_shortcuts->stop();
}

void AppsModule::publish()
{
    QmlInstance<LauncherViewModel>::set(m_launcherView.get());
    QmlInstance<TerminalSession>::set(m_terminal.get());
    QmlInstance<ShortcutsViewModel>::set(m_shortcutsView.get());
    QmlInstance<ShortcutSelectionModel>::set(m_shortcutSelection.get());
    QmlInstance<PackagesViewModel>::set(m_packagesView.get());
}

} // namespace tarvio
