#include "update/updatedownloadcache.h"

#include "platform/privatefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <memory>
#include <openssl/evp.h>

namespace tarvio {
namespace {

constexpr auto archiveSuffix = ".tar.gz";

bool isHex64(QStringView text)
{
    if (text.size() != 64)
        return false;
    for (QChar c : text) {
        const char l = c.toLatin1();
        if (!((l >= '0' && l <= '9') || (l >= 'a' && l <= 'f') || (l >= 'A' && l <= 'F')))
            return false;
    }
    return true;
}

} // namespace

UpdateDownloadCache::UpdateDownloadCache(QString directory)
    : m_directory(std::move(directory))
{
}

QString UpdateDownloadCache::defaultDirectory()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/Tarvio/Updates");
}

QString UpdateDownloadCache::pathFor(const TarvioRelease& release) const
{
    return m_directory + QLatin1Char('/') + release.sha256.toLower() + QLatin1String(archiveSuffix);
}

bool UpdateDownloadCache::isArchiveName(const QString& fileName)
{
    // An archive, or the signature kept beside it.
    QStringView name(fileName);
    if (name.endsWith(QLatin1String(".sig")))
        name.chop(4);
    if (!name.endsWith(QLatin1String(archiveSuffix)))
        return false;
    return isHex64(name.left(name.size() - int(qstrlen(archiveSuffix))));
}

std::optional<QString> UpdateDownloadCache::storeSignature(const TarvioRelease& release, const QByteArray& signature)
{
    if (auto error = ensurePrivateFolder(m_directory))
        return error;
    return writePrivateFile(pathFor(release) + QStringLiteral(".sig"), signature);
}

void UpdateDownloadCache::remove(const TarvioRelease& release)
{
    {
        QMutexLocker lock(&m_mutex);
        m_seen.reset();
    }
    QFile::remove(pathFor(release));
    QFile::remove(pathFor(release) + QStringLiteral(".sig"));
}

std::optional<UpdateFailure> UpdateDownloadCache::validate(const QByteArray& data, const TarvioRelease& release)
{
    if (data.size() != release.size)
        return UpdateFailure::invalidDownload;
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    if (QString::fromLatin1(digest) != release.sha256.toLower())
        return UpdateFailure::invalidDownload;
    return std::nullopt;
}

std::optional<QByteArray> UpdateDownloadCache::fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // OpenSSL's SHA-256 uses the processor's hash instructions; read in
    // large pieces, it keeps pace with sha256sum.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), buffer.constData(), std::size_t(n)) != 1)
            return std::nullopt;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

bool UpdateDownloadCache::remembered(const TarvioRelease& release) const
{
    const QString path = pathFor(release);
    const QFileInfo info(path);
    QMutexLocker lock(&m_mutex);
    return m_seen && m_seen->path == path && m_seen->sha256 == release.sha256.toLower() && info.isFile()
        && !info.isSymLink() && info.size() == m_seen->size && info.lastModified() == m_seen->modified;
}

void UpdateDownloadCache::remember(const QString& path, const TarvioRelease& release) const
{
    const QFileInfo info(path);
    QMutexLocker lock(&m_mutex);
    m_seen = Seen{path, info.size(), info.lastModified(), release.sha256.toLower()};
}

std::optional<QString> UpdateDownloadCache::verifiedFile(const TarvioRelease& release) const
{
    const QString path = pathFor(release);
    if (remembered(release))
        return path;
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() != release.size)
        return std::nullopt;
    const auto digest = fileDigest(path);
    if (!digest || QString::fromLatin1(*digest) != release.sha256.toLower())
        return std::nullopt;
    remember(path, release);
    return path;
}

std::variant<QString, QString> UpdateDownloadCache::store(const QByteArray& data, const TarvioRelease& release)
{
    if (validate(data, release))
        return std::variant<QString, QString>(std::in_place_index<1>, errorDescription(UpdateFailure::invalidDownload));
    if (auto error = ensurePrivateFolder(m_directory))
        return std::variant<QString, QString>(std::in_place_index<1>, *error);
    const QString path = pathFor(release);
    if (auto error = writePrivateFile(path, data))
        return std::variant<QString, QString>(std::in_place_index<1>, *error);
    const QDir dir(m_directory);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString other = dir.filePath(name);
        if (!other.startsWith(path) && isArchiveName(name))
            QFile::remove(other);
    }
    remember(path, release);
    return std::variant<QString, QString>(std::in_place_index<0>, path);
}

} // namespace tarvio
