#pragma once

#include "platform/systeminfo.h"
#include "settings/diagnosticsreport.h"
#include "settings/pages/settingsbackup.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace tarvio {

class AppModel;
class FileChooser;
class Permissions;
class SettingsShell;
class Workspace;

// The About page's actions: the settings backup's export and import, the
// diagnostics report, and the pages and mail it opens. Outcomes go to the
// window's status line; a cancelled dialog leaves it as it was.
class SettingsDataActions final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString versionText READ versionText NOTIFY textsChanged)
    Q_PROPERTY(QString builtForText READ builtForText NOTIFY textsChanged)
    Q_PROPERTY(QString supportMail READ supportMail CONSTANT)
public:
    struct Services {
        FileChooser* chooser = nullptr;
        Permissions* permissions = nullptr;
        Workspace* workspace = nullptr;
        SystemInfo system;
        std::function<QDateTime()> now; // unset: the system clock
        SettingsBackupExport exporter;
        SettingsBackupImport importer;
        std::function<bool()> calendarNeedsPermission; // unset: it does
        std::function<bool()> locationGranted;         // unset: it is not
        // Closes the settings window (before the release notes show).
        std::function<void()> closeWindow;
        QUrl site;           // https; "View releases" opens its "/download/"
        QString supportMail; // one bare address
    };

    // The build's settings for `site` and `supportMail`.
    static QUrl buildSite();
    static QString buildSupportMail();

    SettingsDataActions(AppModel& model, SettingsShell& shell, Services services, QObject* parent = nullptr);

    QString versionText() const;
    QString builtForText() const;
    QString supportMail() const { return m_services.supportMail; }
    // The release page: the site with "/download/"; invalid when the site
    // is not an https address.
    QUrl releasesPage() const;

    Q_INVOKABLE void exportBackup();
    Q_INVOKABLE void importBackup();
    Q_INVOKABLE void exportDiagnostics();
    Q_INVOKABLE void openReleases();
    Q_INVOKABLE void reportIssue();
    Q_INVOKABLE void showWhatsNew();

    // The status line's text for an import's outcome, in `language`.
    static QString importStatus(const SettingsBackupImport::Outcome& outcome, const QString& language);

Q_SIGNALS:
    void textsChanged();

private:
    QString tr(const QString& english) const;
    QDateTime now() const;
    void writeReport(const QString& path, const DiagnosticsFacts& facts);

    AppModel& m_model;
    SettingsShell& m_shell;
    Services m_services;
};

} // namespace tarvio
