#include "update/updatemanifest.h"

#include "platform/base/jsontext.h"
#include "update/signaturefiles.h"
#include "update/updatedownloadcache.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>

namespace tarvio {
namespace {

constexpr qint64 manifestLimit = 4 * 1024 * 1024;

bool safeRelative(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)))
        return false;
    for (const QString& piece : path.split(QLatin1Char('/'))) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return false;
    }
    return path != QLatin1String(UpdateManifest::fileName) && path != QLatin1String(UpdateManifest::signatureName);
}

bool isLowerHex64(const QString& text)
{
    if (text.size() != 64)
        return false;
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

int modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

std::optional<QByteArray> readSmall(const QString& path)
{
    QFile f(path);
    if (QFileInfo(path).isSymLink() || !f.open(QIODevice::ReadOnly) || f.size() > manifestLimit)
        return std::nullopt;
    return f.readAll();
}

} // namespace

std::optional<UpdateManifest> UpdateManifest::parse(const QByteArray& bytes)
{
    const auto parsed = jsontext::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    const nlohmann::json& j = *parsed;
    const auto id = j.find("identifier");
    const auto version = j.find("version");
    const auto files = j.find("files");
    if (id == j.end() || !id->is_string() || version == j.end() || !version->is_string() || files == j.end()
        || !files->is_object())
        return std::nullopt;
    UpdateManifest m;
    m.identifier = QString::fromStdString(id->get<std::string>());
    m.version = QString::fromStdString(version->get<std::string>());
    for (const auto& [path, entry] : files->items()) {
        const QString name = QString::fromStdString(path);
        if (!safeRelative(name) || !entry.is_object())
            return std::nullopt;
        const auto sha = entry.find("sha256");
        const auto mode = entry.find("mode");
        if (sha == entry.end() || !sha->is_string() || mode == entry.end() || !mode->is_number_unsigned())
            return std::nullopt;
        const auto bits = mode->get<std::uint64_t>();
        const QString digest = QString::fromStdString(sha->get<std::string>());
        if (bits > 0777 || !isLowerHex64(digest))
            return std::nullopt;
        m.files.insert(name, File{digest, int(bits)});
    }
    return m;
}

QByteArray UpdateManifest::toJson() const
{
    nlohmann::json list = nlohmann::json::object();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        list[it.key().toStdString()] = {{"sha256", it->sha256.toStdString()}, {"mode", it->mode}};
    const nlohmann::json j = {{"identifier", identifier.toStdString()}, {"version", version.toStdString()}, {"files", list}};
    return QByteArray::fromStdString(j.dump(1));
}

bool UpdateManifest::matches(const QString& folder) const
{
    const QDir root(folder);
    QSet<QString> seen;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (info.isDir())
            continue;
        if (!info.isFile())
            return false;
        const QString name = root.relativeFilePath(path);
        if (name == QLatin1String(fileName) || name == QLatin1String(signatureName))
            continue;
        const auto listed = files.constFind(name);
        if (listed == files.cend() || (modeOf(path) & 0777) != listed->mode)
            return false;
        const auto digest = UpdateDownloadCache::fileDigest(path);
        if (!digest || QString::fromLatin1(*digest) != listed->sha256)
            return false;
        seen.insert(name);
    }
    return seen.size() == files.size();
}

UpdateManifest UpdateManifest::describe(const QString& folder, const QString& version)
{
    UpdateManifest m;
    m.identifier = QString::fromLatin1(expectedIdentifier);
    m.version = version;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = root.relativeFilePath(path);
        if (name == QLatin1String(fileName) || name == QLatin1String(signatureName))
            continue;
        m.files.insert(name, File{QString::fromLatin1(UpdateDownloadCache::fileDigest(path).value_or(QByteArray())),
                                  modeOf(path) & 0777});
    }
    return m;
}

std::optional<UpdateFailure> verifyUpdateFolder(const QString& folder, const QByteArray& publicKey,
                                                const SignatureVerifier& verifier, const std::optional<QString>& version)
{
    const QDir root(folder);
    const auto bytes = readSmall(root.filePath(QLatin1String(UpdateManifest::fileName)));
    const auto sigBytes = readSmall(root.filePath(QLatin1String(UpdateManifest::signatureName)));
    if (!bytes)
        return UpdateFailure::invalidDownload;
    const auto signature = sigBytes ? decodeSignature(*sigBytes) : std::nullopt;
    if (!signature || !verifier.verify(*bytes, *signature, publicKey))
        return UpdateFailure::signature;
    const auto manifest = UpdateManifest::parse(*bytes);
    if (!manifest || manifest->identifier != QLatin1String(UpdateManifest::expectedIdentifier))
        return UpdateFailure::invalidDownload;
    if (version && manifest->version != *version)
        return UpdateFailure::invalidDownload;
    if (!manifest->matches(folder))
        return UpdateFailure::invalidDownload;
    return std::nullopt;
}

} // namespace tarvio
