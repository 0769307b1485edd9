// The archive reader's module (tarvio-archive.so): libarchive and its
// compression libraries, opened when an update is first unpacked.
#include "platform/archiveextractor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace tarvio {
namespace {

// A member name we write: relative, no "." or ".." pieces, no empty pieces
// but a trailing one of a folder.
std::optional<QString> safeName(const char* raw)
{
    if (!raw || !*raw)
        return std::nullopt;
    QString name = QString::fromUtf8(raw);
    if (name.startsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return std::nullopt;
    while (name.startsWith(QLatin1String("./")))
        name = name.mid(2);
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    if (name.isEmpty())
        return std::nullopt;
    for (const QString& piece : name.split(QLatin1Char('/'))) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String(".."))
            return std::nullopt;
    }
    return name;
}

// gzip-compressed tar files.
class TarGzExtractor final : public ArchiveExtractor {
public:
    std::optional<QString> extract(const QString& archive, const QString& folder, qint64 maxBytes) const override;
};

} // namespace

std::optional<QString> TarGzExtractor::extract(const QString& archivePath, const QString& folder, qint64 maxBytes) const
{
    std::unique_ptr<archive, decltype(&archive_read_free)> in(archive_read_new(), &archive_read_free);
    archive_read_support_filter_gzip(in.get());
    archive_read_support_format_tar(in.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(in.get(), path.constData(), 1 << 16) != ARCHIVE_OK)
        return QStringLiteral("The archive could not be opened.");
    const QDir root(folder);
    qint64 written = 0;
    archive_entry* entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(in.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r != ARCHIVE_OK)
            return QStringLiteral("The archive is damaged.");
        const auto name = safeName(archive_entry_pathname(entry));
        if (!name)
            return QStringLiteral("The archive holds a member outside its folder.");
        const mode_t type = archive_entry_filetype(entry);
        const QString target = root.filePath(*name);
        // Hard links carry a target name whatever their type.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return QStringLiteral("The archive holds a link.");
        if (type == AE_IFDIR) {
            if (!root.mkpath(*name))
                return QStringLiteral("A folder could not be created.");
            continue;
        }
        if (type != AE_IFREG)
            return QStringLiteral("The archive holds a special file.");
        if (!root.mkpath(QFileInfo(*name).path()))
            return QStringLiteral("A folder could not be created.");
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            return QStringLiteral("The archive holds a member twice.");
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QStringLiteral("A file could not be written.");
        char buffer[1 << 16];
        for (;;) {
            const la_ssize_t n = archive_read_data(in.get(), buffer, sizeof buffer);
            if (n < 0)
                return QStringLiteral("The archive is damaged.");
            if (n == 0)
                break;
            written += n;
            if (written > maxBytes)
                return QStringLiteral("The archive unpacks to more than it may.");
            if (out.write(buffer, n) != n)
                return QStringLiteral("A file could not be written.");
        }
        out.close();
        // Only the owner's read, write and execute bits are kept.
        const mode_t mode = archive_entry_perm(entry) & 0755;
        QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner;
        if (mode & 0100)
            perms |= QFile::ExeOwner;
        if (mode & 0040)
            perms |= QFile::ReadGroup;
        if (mode & 0010)
            perms |= QFile::ExeGroup;
        if (mode & 0004)
            perms |= QFile::ReadOther;
        if (mode & 0001)
            perms |= QFile::ExeOther;
        out.setPermissions(perms);
    }
    return std::nullopt;
}

} // namespace tarvio

extern "C" __attribute__((visibility("default"))) const tarvio::ArchiveExtractor* tarvio_archive_extractor()
{
    static const tarvio::TarGzExtractor extractor;
    return &extractor;
}
