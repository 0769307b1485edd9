#include "update/updatemodule.h"

#include "features/ai/assistant/apikeystore.h"
#include "update/appupdates.h"
#include "update/downloadinstaller.h"
#include "update/installlocation.h"

#include <QSysInfo>

#ifndef TARVIO_RELEASE_HOST
#define TARVIO_RELEASE_HOST "releases.orbiquellanta.com"
#endif

namespace tarvio {

QString UpdateModule::defaultFeedURL()
{
    return QStringLiteral("https://%1/linux-%2/update.json")
        .arg(QLatin1String(TARVIO_RELEASE_HOST), QSysInfo::currentCpuArchitecture());
}

UpdateModule::UpdateModule(Clock& clock, Defaults& defaults, IslandContext& island, Platform platform)
    : m_platform(std::move(platform))
{
    if (m_platform.secrets)
        m_keys = std::make_unique<APIKeyStore>(*m_platform.secrets);
    AppUpdates::Platform p;
    p.http = m_platform.http;
    p.keys = m_keys.get();
    p.runningVersion = m_platform.runningVersion;
    p.defaultFeedURL = defaultFeedURL();
    p.installer.prepare = [executable = m_platform.executable](const QString&, const TarvioRelease&) {
        // Build trees and packages are never replaced.
        if (!installFolderFor(executable))
            return std::variant<QString, QString>(std::in_place_index<1>, errorDescription(UpdateFailure::installLocation));
        return std::variant<QString, QString>(std::in_place_index<1>, errorDescription(UpdateFailure::installation));
    };
    p.installer.terminate = m_platform.terminate;
    m_updates = std::make_unique<AppUpdates>(clock, defaults, island, std::move(p));
    m_downloads = std::make_unique<DownloadInstaller>(
        clock, island,
        DownloadInstaller::Platform{.downloadsFolder = m_platform.downloadsFolder.isEmpty()
                                        ? DownloadInstaller::defaultDownloadsFolder()
                                        : m_platform.downloadsFolder,
                                    .fileManager = m_platform.fileManager,
                                    .opener = m_platform.opener});
}

UpdateModule::~UpdateModule() = default;

void UpdateModule::start()
{
    m_updates->start();
    m_downloads->start();
}

void UpdateModule::stop()
{
    m_updates->cancel();
    m_downloads->stop();
}

void UpdateModule::checkForUpdates() { m_updates->check(true); }

} // namespace tarvio
