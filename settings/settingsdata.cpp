#include "settings/settingsdata.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/filechooser.h"
#include "platform/permissions.h"
#include "platform/workspace.h"
#include "settings/settingswindow.h"

#include <QPointer>
#include <QSaveFile>
#include <QSysInfo>
#include <memory>

#ifndef TARVIO_SITE_URL
#define TARVIO_SITE_URL ""
#endif
#ifndef TARVIO_SUPPORT_MAIL
#define TARVIO_SUPPORT_MAIL ""
#endif

namespace tarvio {

QUrl SettingsDataActions::buildSite() { return QUrl(QStringLiteral(TARVIO_SITE_URL), QUrl::StrictMode); }

QString SettingsDataActions::buildSupportMail() { return QStringLiteral(TARVIO_SUPPORT_MAIL); }

SettingsDataActions::SettingsDataActions(AppModel& model, SettingsShell& shell, Services services, QObject* parent)
    : QObject(parent), m_model(model), m_shell(shell), m_services(std::move(services))
{
    connect(&m_model, &AppModel::settingsChanged, this, &SettingsDataActions::textsChanged);
}

QString SettingsDataActions::tr(const QString& english) const
{
    return Localizer::translate(english, m_model.settings().language);
}

QDateTime SettingsDataActions::now() const
{
    return m_services.now ? m_services.now() : QDateTime::currentDateTimeUtc();
}

QString SettingsDataActions::versionText() const
{
    return diagnostics::versionText(m_services.system, [this](const QString& e) { return tr(e); });
}

QString SettingsDataActions::builtForText() const
{
    const QString dot = QStringLiteral(" \u00B7 ");
    // The processors named are the ones this build runs on, not a fixed pair.
    return tr(QStringLiteral("Native")) + QStringLiteral(" Qt Quick") + dot + QSysInfo::buildCpuArchitecture() + dot
           + tr(QStringLiteral("macOS 13+"));
}

QUrl SettingsDataActions::releasesPage() const
{
    if (!Workspace::allowed(m_services.site))
        return {};
    // A bare host keeps its "/" path through StripTrailingSlash.
    QString base = m_services.site.toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl page(base + QStringLiteral("/download/"), QUrl::StrictMode);
    return Workspace::allowed(page) ? page : QUrl();
}

QString SettingsDataActions::importStatus(const SettingsBackupImport::Outcome& outcome, const QString& language)
{
    if (!outcome.translatable)
        return outcome.message;
    QString text = Localizer::translate(outcome.message, language);
    if (!outcome.applied.isEmpty()) {
        QStringList parts;
        for (const QString& part : outcome.applied)
            parts << Localizer::translate(part, language);
        text += QLatin1Char(' ') + Localizer::translate(QStringLiteral("Already restored:"), language)
                + QLatin1Char(' ') + parts.join(QStringLiteral(", "));
    }
    return text;
}

void SettingsDataActions::exportBackup()
{
    if (!m_services.chooser)
        return;
    const QDateTime moment = now();
    FileChooser::Request request{tr(QStringLiteral("Export backup")), {QStringLiteral("application/json")}, {}};
    m_services.chooser->chooseSavePath(
        request, SettingsBackupExport::proposedName(moment), [this, moment](std::optional<QString> path) {
            if (!path || path->isEmpty())
                return;
            if (const std::optional<QString> error = m_services.exporter.write(*path, moment))
                m_shell.setStatus(*error);
            else
                m_shell.setStatus(tr(QStringLiteral("Backup exported.")));
        });
}

void SettingsDataActions::importBackup()
{
    if (!m_services.chooser)
        return;
    FileChooser::Request request{tr(QStringLiteral("Import backup")), {QStringLiteral("application/json")}, {}};
    m_services.chooser->chooseFile(request, [this](std::optional<QString> path) {
        if (!path || path->isEmpty())
            return;
        const SettingsBackupImport::Outcome outcome = m_services.importer.importPath(*path);
        // After a successful import the language is the imported one.
        m_shell.setStatus(importStatus(outcome, m_model.settings().language));
    });
}

void SettingsDataActions::exportDiagnostics()
{
    if (!m_services.chooser)
        return;
    FileChooser::Request request{tr(QStringLiteral("Export diagnostics")), {QStringLiteral("text/plain")}, {}};
    m_services.chooser->chooseSavePath(
        request, QString::fromLatin1(diagnostics::proposedName), [this](std::optional<QString> path) {
            if (!path || path->isEmpty())
                return;
            // Each grant read now; the report is written once all have answered.
            auto facts = std::make_shared<DiagnosticsFacts>();
            facts->system = m_services.system;
            facts->calendarNeedsPermission =
                !m_services.calendarNeedsPermission || m_services.calendarNeedsPermission();
            facts->location = m_services.locationGranted && m_services.locationGranted();
            Permissions* permissions = m_services.permissions;
            if (!permissions) {
                facts->now = now();
                writeReport(*path, *facts);
                return;
            }
            auto waiting = std::make_shared<int>(4);
            const QPointer<SettingsDataActions> self(this);
            auto answered = [self, facts, waiting, target = *path](bool DiagnosticsFacts::*grant, bool on) {
                facts.get()->*grant = on;
                if (--*waiting == 0 && self) {
                    facts->now = self->now();
                    self->writeReport(target, *facts);
                }
            };
            using D = Permissions::Device;
            permissions->readAccessibilityTrusted([answered](bool on) { answered(&DiagnosticsFacts::accessibility, on); });
            permissions->readDeviceAuthorized(D::camera, [answered](bool on) { answered(&DiagnosticsFacts::camera, on); });
            permissions->readDeviceAuthorized(D::microphone,
                                              [answered](bool on) { answered(&DiagnosticsFacts::microphone, on); });
            permissions->readDeviceAuthorized(D::bluetooth,
                                              [answered](bool on) { answered(&DiagnosticsFacts::bluetooth, on); });
        });
}

void SettingsDataActions::writeReport(const QString& path, const DiagnosticsFacts& facts)
{
    QSaveFile file(path);
    const QByteArray text = diagnostics::report(facts);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        m_shell.setStatus(file.errorString());
        return;
    }
    m_shell.setStatus(tr(QStringLiteral("Diagnostics exported.")));
}

void SettingsDataActions::openReleases()
{
    const QUrl page = releasesPage();
    if (m_services.workspace && page.isValid())
        m_services.workspace->open(page);
}

void SettingsDataActions::reportIssue()
{
    if (m_services.workspace)
        m_services.workspace->openMail(m_services.supportMail);
}

void SettingsDataActions::showWhatsNew()
{
    if (m_services.closeWindow)
        m_services.closeWindow();
    m_model.showReleaseNotes();
}

} // namespace tarvio
