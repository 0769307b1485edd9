#include "update/updatemodule.h"

#include "features/ai/assistant/apikeystore.h"
#include "update/appupdates.h"
#include "update/downloadinstaller.h"
#include "update/installlocation.h"
#include "update/releasekey.h"
#include "update/signaturefiles.h"
#include "update/updatemanifest.h"
#include "update/updatesettingsrow.h"
#include "ui/qmlinstance.h"
#include "update/verifiedupdateinstaller.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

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
    const auto installFolder = installFolderFor(m_platform.executable);
    const QString programFolder = QFileInfo(m_platform.executable).path();
    VerifiedUpdateInstaller::Tools tools;
    tools.verifier = m_platform.verifier;
    tools.extractor = m_platform.extractor;
    // An unreadable key leaves it empty, and every signature then fails.
    tools.publicKey = releasePublicKey(defaults, programFolder).value_or(QByteArray());
    tools.stagingParent = m_platform.cacheDirectory.isEmpty() ? UpdateDownloadCache::defaultDirectory() : m_platform.cacheDirectory;
    tools.runtimeFolder = m_platform.runtimeFolder;
    tools.pid = m_platform.pid;
    p.cacheDirectory = m_platform.cacheDirectory;
    p.checkSignature = [tools](const QString& archive) {
        QFile sig(archive + QStringLiteral(".sig"));
        const auto signature = sig.open(QIODevice::ReadOnly) ? decodeSignature(sig.read(4096)) : std::nullopt;
        return tools.verifier && signature && verifyFileSignature(*tools.verifier, archive, *signature, tools.publicKey);
    };
    p.installer.prepare = [tools, installFolder](const QString& archive, const TarvioRelease& release) {
        // Build trees and packages are never replaced.
        if (!installFolder)
            return std::variant<QString, QString>(std::in_place_index<1>, errorDescription(UpdateFailure::installLocation));
        return VerifiedUpdateInstaller::prepare(tools, archive, release, *installFolder);
    };
    p.installer.finish = [tools, installFolder](const QString& stage) -> std::optional<QString> {
        if (!installFolder)
            return errorDescription(UpdateFailure::installLocation);
        return VerifiedUpdateInstaller::finish(tools, stage, *installFolder);
    };
    p.installer.discard = &VerifiedUpdateInstaller::discard;
    p.installer.terminate = m_platform.terminate;
    m_updates = std::make_unique<AppUpdates>(clock, defaults, island, std::move(p));
    m_downloads = std::make_unique<DownloadInstaller>(
        clock, island,
        DownloadInstaller::Platform{.downloadsFolder = m_platform.downloadsFolder.isEmpty()
                                        ? DownloadInstaller::defaultDownloadsFolder()
                                        : m_platform.downloadsFolder,
                                    .fileManager = m_platform.fileManager,
                                    .opener = m_platform.opener,
                                    .volumes = m_platform.volumes,
                                    .iconPng = m_platform.iconPng,
                                    .iconFolder = m_platform.runtimeFolder.isEmpty()
                                        ? QString()
                                        : m_platform.runtimeFolder + QStringLiteral("/Tarvio/InstallerIcons"),
                                    .watch = true});
    m_row = std::make_unique<UpdateSettingsRow>(*m_updates, defaults, m_keys.get(), island);
}

UpdateModule::~UpdateModule() = default;

int UpdateModule::verifyUpdateCommand(const QString& folder, const Defaults& defaults, const QString& programFolder,
                                      const SignatureVerifier& verifier)
{
    const auto key = releasePublicKey(defaults, programFolder);
    const auto failure = key ? verifyUpdateFolder(folder, *key, verifier) : std::optional(UpdateFailure::signature);
    if (!failure)
        return 0;
    std::fprintf(stderr, "tarvio: %s\n", qPrintable(errorDescription(*failure)));
    return 1;
}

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

void UpdateModule::publish() { QmlInstance<UpdateSettingsRow>::set(m_row.get()); }

void UpdateModule::checkForUpdates() { m_updates->check(true); }

} // namespace tarvio
