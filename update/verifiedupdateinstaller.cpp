#include "update/verifiedupdateinstaller.h"

#include "platform/archiveextractor.h"
#include "platform/childprocess.h"
#include "platform/privatefile.h"
#include "update/signaturefiles.h"
#include "update/updatemanifest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace tarvio {
namespace {

QString uuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QString failure(UpdateFailure f) { return errorDescription(f); }

// Files keep their permission bits; links are refused by the checks before.
bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkdir(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    const QDir target(to);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = source.relativeFilePath(path);
        if (info.isSymLink())
            return false;
        if (info.isDir()) {
            if (!target.mkpath(name))
                return false;
        } else if (!QFile::copy(path, target.filePath(name))) {
            return false;
        }
    }
    return true;
}

} // namespace

void VerifiedUpdateInstaller::discard(const QString& stage)
{
    if (!stage.isEmpty() && QFileInfo(stage).fileName().startsWith(QLatin1String(".Tarvio-update-")))
        QDir(stage).removeRecursively();
}

std::variant<QString, QString> VerifiedUpdateInstaller::prepare(const Tools& tools, const QString& archive,
                                                                const TarvioRelease& release, const QString& installFolder)
{
    using Result = std::variant<QString, QString>;
    const auto failed = [](UpdateFailure f) { return Result(std::in_place_index<1>, failure(f)); };
    if (!tools.verifier || !tools.extractor)
        return failed(UpdateFailure::installation);
    // The archive's own signature first: its digest came from the same server.
    const QByteArray sigBytes = [&] {
        QFile f(archive + QStringLiteral(".sig"));
        return f.open(QIODevice::ReadOnly) ? f.read(4096) : QByteArray();
    }();
    const auto signature = decodeSignature(sigBytes);
    if (tools.publicKey.size() != 32 || !signature
        || !verifyFileSignature(*tools.verifier, archive, *signature, tools.publicKey))
        return failed(UpdateFailure::signature);

    if (auto error = ensurePrivateFolder(tools.stagingParent))
        return Result(std::in_place_index<1>, *error);
    // Removed however staging ends.
    QTemporaryDir staging(tools.stagingParent + QStringLiteral("/.stage-XXXXXX"));
    if (!staging.isValid())
        return Result(std::in_place_index<1>, staging.errorString());
    if (tools.extractor->extract(archive, staging.path(), 4 * release.size))
        return failed(UpdateFailure::installation);
    const QString tree = staging.filePath(QLatin1String(topFolder));
    if (!QFileInfo(tree).isDir() || QFileInfo(tree).isSymLink())
        return failed(UpdateFailure::invalidDownload);
    if (const auto f = verifyUpdateFolder(tree, tools.publicKey, *tools.verifier, release.version))
        return failed(*f);

    const QString stage = QFileInfo(installFolder).path() + QStringLiteral("/.Tarvio-update-") + uuid();
    if (!copyTree(tree, stage)) {
        discard(stage);
        return failed(UpdateFailure::installation);
    }
    if (const auto f = verifyUpdateFolder(stage, tools.publicKey, *tools.verifier, release.version)) {
        discard(stage);
        return failed(*f);
    }
    return Result(std::in_place_index<0>, stage);
}

QByteArray VerifiedUpdateInstaller::swapScript()
{
    return R"SH(#!/bin/bash
set -eu
old=$1
stage=$2
pid=$3
backup=$4
own=$5
for attempt in {1..100}; do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then exit 1; fi
"$old/bin/tarvio" --verify-update "$stage" >/dev/null 2>&1
/bin/mv "$old" "$backup"
if ! /bin/mv "$stage" "$old"; then
  /bin/mv "$backup" "$old"
  setsid "$old/bin/tarvio" </dev/null >/dev/null 2>&1 &
  exit 1
fi
if ! "$backup/bin/tarvio" --verify-update "$old" >/dev/null 2>&1; then
  /bin/mv "$old" "$stage"
  /bin/mv "$backup" "$old"
  setsid "$old/bin/tarvio" </dev/null >/dev/null 2>&1 &
  exit 1
fi
setsid "$old/bin/tarvio" </dev/null >/dev/null 2>&1 &
for older in "$(dirname "$old")"/.Tarvio-before-update-*; do
  if [ "$older" != "$backup" ] && [ -d "$older" ] && [ ! -L "$older" ]; then /bin/rm -rf -- "$older"; fi
done
/bin/rm -rf -- "$own"
)SH";
}

std::optional<QString> VerifiedUpdateInstaller::finish(const Tools& tools, const QString& stage, const QString& installFolder)
{
    if (tools.runtimeFolder.isEmpty())
        return failure(UpdateFailure::installation);
    // A private folder of its own, never a fixed name others could take.
    const QString own = tools.runtimeFolder + QStringLiteral("/Tarvio/update-") + uuid();
    if (auto error = ensurePrivateFolder(own))
        return error;
    const QString script = own + QStringLiteral("/swap.sh");
    if (auto error = writePrivateFile(script, swapScript())) {
        QDir(own).removeRecursively();
        return error;
    }
    const QString backup = QFileInfo(installFolder).path() + QStringLiteral("/.Tarvio-before-update-") + uuid();
    // In a session of its own, with none of our descriptors: it outlives us.
    if (!startDetachedProcess(tools.bash, {script, installFolder, stage, QString::number(tools.pid), backup, own})) {
        QDir(own).removeRecursively();
        return QStringLiteral("The update script could not be started.");
    }
    return std::nullopt;
}

} // namespace tarvio
