#pragma once

#include "features/apps/applicationcatalog.h"
#include "platform/clock.h"

#include <QStringList>
#include <functional>

namespace tarvio {

// Installed desktop entries, found by exact id in the XDG data folders, and
// launched with `gio launch <entry>` (an argument list, no shell).
class DesktopApplications final : public ApplicationCatalog {
public:
    // `dataFolders` in lookup order (the user's first); each has an
    // "applications" subfolder.
    DesktopApplications(QStringList dataFolders, Clock& clock, QString launcher = QStringLiteral("gio"));
    static QStringList dataFoldersFromEnvironment();

    std::optional<InstalledApplication> find(const QString& desktopId) const override;
    bool launch(const InstalledApplication& app) override;

    static constexpr double launchDeadline = 2.0;

private:
    QStringList m_folders;
    Clock& m_clock;
    QString m_launcher;
};

// `launcher launch <file>`; `done` (optional) hears, on the main thread,
// whether the launcher reported success.
void launchDesktopFile(Clock& clock, const QString& launcher, const QString& desktopFile,
                       std::function<void(bool)> done);

} // namespace tarvio
