#include "update/installeritems.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>
#include <unistd.h>

namespace tarvio::InstallerItems {

bool isAppImageHeader(const QByteArray& head)
{
    return head.size() >= 11 && head.startsWith("\x7f" "ELF") && head.at(8) == 'A' && head.at(9) == 'I' && head.at(10) == 2;
}

bool isDebHeader(const QByteArray& head) { return head.startsWith("!<arch>\ndebian-binary"); }

namespace {

QByteArray headOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(64) : QByteArray();
}

} // namespace

std::optional<QString> installCandidate(const QString& volume)
{
    const QFileInfoList entries = QDir(volume).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : entries) {
        if (!info.isSymLink() && info.isFile() && info.suffix().toLower() == QLatin1String("appimage")
            && isAppImageHeader(headOf(info.filePath())))
            return info.filePath();
    }
    for (const QFileInfo& info : entries) {
        if (!info.isSymLink() && info.isFile() && info.suffix().toLower() == QLatin1String("deb"))
            return info.filePath();
    }
    return std::nullopt;
}

bool opensInstead(const QString& path)
{
    const QFileInfo info(path);
    if (info.suffix().toLower() == QLatin1String("deb"))
        return true;
    const QString name = info.completeBaseName();
    return name.contains(QLatin1String("installer"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("setup"), Qt::CaseInsensitive);
}

QString applicationsFolder(const QString& home)
{
    return (home.isEmpty() ? QDir::homePath() : home) + QStringLiteral("/Applications");
}

std::variant<CopyOutcome, QString> copy(const QString& source, const QString& destination)
{
    const QFileInfo target(destination);
    if (target.exists() || target.isSymLink())
        return CopyOutcome::alreadyInstalled;
    if (!QDir().mkpath(target.path()))
        return QStringLiteral("The Applications folder could not be created.");
    const QString hidden = target.path() + QStringLiteral("/.tarvio-install-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const auto cleanUp = qScopeGuard([&] { QFile::remove(hidden); });
    QFile from(source);
    if (!QFile::copy(source, hidden))
        return from.errorString().isEmpty() ? QStringLiteral("The file could not be copied.") : from.errorString();
    QFile::setPermissions(hidden, QFile::permissions(hidden) | QFile::ExeOwner | QFile::ExeUser | QFile::ReadOwner);
    // Appeared meanwhile: the one that is there stays.
    if (QFileInfo(destination).exists() || QFileInfo(destination).isSymLink())
        return CopyOutcome::alreadyInstalled;
    // A hard link refuses an existing name, so nothing is overwritten even now.
    if (::link(QFile::encodeName(hidden).constData(), QFile::encodeName(destination).constData()) != 0)
        return QFileInfo(destination).exists() ? std::variant<CopyOutcome, QString>(CopyOutcome::alreadyInstalled)
                                               : std::variant<CopyOutcome, QString>(QStringLiteral("The file could not be moved into place."));
    return CopyOutcome::copied;
}

} // namespace tarvio::InstallerItems
