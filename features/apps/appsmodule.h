#pragma once

#include "features/apps/defaultcalendar.h"
#include "features/apps/desktopapplications.h"
#include "platform/clock.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace tarvio {

class AppLauncherStore;
class AppleShortcutsService;
class Defaults;
class FileChooser;
class FileManager;
class PackageManager;
class PackagesViewModel;
class ShortcutSelectionModel;
class ShortcutsViewModel;
class IslandContext;
class LauncherViewModel;
class TerminalProcesses;
class TerminalSession;

// The apps area: the catalogue of installed desktop applications, the
// launcher of the desktop's default calendar and the pinned applications
// of the launcher tab. Other areas take the catalogue from here.
class AppsModule {
public:
    struct Platform {
        // Picks applications to pin; null: the add buttons do nothing.
        FileChooser* fileChooser = nullptr;
        QString launcher = QStringLiteral("gio"); // `<launcher> launch <entry>`
        QString searchPath;                       // PATH, for the entries' programs
        // The terminal tab's shells; null: the tab has no session.
        TerminalProcesses* terminals = nullptr;
        QString homeFolder;
        std::function<QString()> loginShell;
        std::function<bool(const QString&)> fontInstalled;
        // The shortcuts tool; empty: tarvio-shortcuts beside the program.
        QString shortcutsTool;
        // Shows the shortcuts' scripts folder; null: the button does nothing.
        FileManager* fileManager = nullptr;
        // The settings window's page (the Shortcuts tab's "Permissions").
        std::function<void(const QString& page)> showSettingsPage;
        // Closes the command palette (a shortcut run from it).
        std::function<void()> closePalette;
        // brew's places, first found runs; empty: the usual three.
        QStringList brewCandidates;
    };

    // `dataFolders` in lookup order, as DesktopApplications takes them.
    AppsModule(Clock& clock, Defaults& defaults, IslandContext& island, QStringList dataFolders, Platform platform);
    ~AppsModule();

    ApplicationCatalog& catalog() { return m_catalog; }
    const ApplicationCatalog& catalog() const { return m_catalog; }
    // Starts the default calendar application, when one is set.
    void openCalendar() { m_calendar.open(); }
    AppLauncherStore& launcher() { return *m_launcher; }
    LauncherViewModel& launcherView() { return *m_launcherView; }
    // Null without a terminal backend.
    TerminalSession* terminal() { return m_terminal.get(); }
    AppleShortcutsService& shortcuts() { return *m_shortcuts; }
    PackageManager& packages() { return *m_packages; }

    // At quit: ends the terminal's shell and any shortcut run.
    void stop();
    // Sets the QML instances the apps' views read.
    void publish();

private:
    DesktopApplications m_catalog;
    DefaultCalendarLauncher m_calendar;
    std::unique_ptr<AppLauncherStore> m_launcher;
    std::unique_ptr<LauncherViewModel> m_launcherView;
    std::unique_ptr<TerminalSession> m_terminal;
    std::unique_ptr<AppleShortcutsService> m_shortcuts;
    std::unique_ptr<ShortcutsViewModel> m_shortcutsView;
    std::unique_ptr<ShortcutSelectionModel> m_shortcutSelection;
    std::unique_ptr<PackageManager> m_packages;
    std::unique_ptr<PackagesViewModel> m_packagesView;
    std::shared_ptr<void> m_settingsWatch;
};

} // namespace tarvio
