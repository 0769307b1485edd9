#include "features/system/camera/cameraphotolibrary.h"

#include "features/system/camera/photosniff.h"
#include "platform/filemanager.h"
#include "platform/fileopener.h"
#include "platform/privatefile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <QSet>
#include <QUrl>
#include <QUuid>
#include <algorithm>

namespace tarvio {

QString cameraPhotoOriginWord(CameraPhotoOrigin origin)
{
    return origin == CameraPhotoOrigin::lock ? QStringLiteral("Lock") : QStringLiteral("Mirror");
}

QString cameraPhotoFileName(CameraPhotoOrigin origin, const QDateTime& date, const QUuid& id,
                            const QString& extension)
{
    QString stamp = date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    return QStringLiteral("Tarvio-%1-%2-%3.%4")
        .arg(cameraPhotoOriginWord(origin), stamp, id.toString(QUuid::WithoutBraces).toUpper(), extension);
}

CameraPhotoOrigin cameraPhotoOriginOf(const QString& fileName)
{
    return fileName.startsWith(QLatin1String("Tarvio-Lock-")) ? CameraPhotoOrigin::lock : CameraPhotoOrigin::mirror;
}

bool isCameraPhotoFileName(const QString& fileName)
{
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char('.')))
        return false;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("heic")
        || suffix == QLatin1String("png");
}

CameraPhotoLibrary::CameraPhotoLibrary(QString directory, FileManager* fileManager, FileOpener* opener,
                                       QObject* parent)
    : QObject(parent), m_directory(std::move(directory)), m_fileManager(fileManager), m_opener(opener)
{
}

CameraPhotoLibrary::~CameraPhotoLibrary() { *m_alive = false; }

CameraPhotoLibrary::Saved CameraPhotoLibrary::save(const QByteArray& image, CameraPhotoOrigin origin,
                                                   const QDateTime& date)
{
    QBuffer buffer;
    buffer.setData(image);
    buffer.open(QIODevice::ReadOnly);
    const bool decodable = !image.isEmpty() && QImageReader(&buffer).canRead();
    const PhotoKind kind = sniffPhoto(image, decodable);
    if (kind == PhotoKind::none)
        return {{}, QStringLiteral("The data is not an image.")};
    if (m_directory.isEmpty())
        return {{}, QStringLiteral("There is no photo folder.")};
    if (const auto error = ensurePrivateFolder(m_directory))
        return {{}, *error};
    const QString path = QDir(m_directory).filePath(
        cameraPhotoFileName(origin, date, QUuid::createUuid(), photoExtension(kind)));
    if (const auto error = writePrivateFile(path, image))
        return {{}, *error};
    setStatus(QString::fromLatin1(savedText));
    refresh();
    return {path, {}};
}

void CameraPhotoLibrary::refresh()
{
    std::vector<CameraPhoto> found;
    // An empty path would list the working folder.
    const QFileInfoList entries = m_directory.isEmpty()
        ? QFileInfoList()
        : QDir(m_directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : entries) {
        // Regular files only: a link could name anything outside the folder.
        if (info.isSymLink() || !info.isFile() || !isCameraPhotoFileName(info.fileName()))
            continue;
        QDateTime date = info.birthTime();
        if (!date.isValid())
            date = info.lastModified();
        found.push_back({info.absoluteFilePath(), date, cameraPhotoOriginOf(info.fileName())});
    }
    std::stable_sort(found.begin(), found.end(), [](const CameraPhoto& a, const CameraPhoto& b) {
        if (a.date != b.date)
            return !a.date.isValid() ? false : (!b.date.isValid() || a.date > b.date);
        return a.path > b.path;
    });
    m_photos = std::move(found);
    ++m_generation;
    makeThumbnails();
    Q_EMIT photosChanged();
}

void CameraPhotoLibrary::makeThumbnails()
{
    QSet<QString> listed;
    for (const CameraPhoto& photo : m_photos)
        listed.insert(photo.path);
    for (auto it = m_thumbs.begin(); it != m_thumbs.end();)
        it = listed.contains(it.key()) ? std::next(it) : m_thumbs.erase(it);
    for (const CameraPhoto& photo : m_photos) {
        const QFileInfo info(photo.path);
        const auto it = m_thumbs.constFind(photo.path);
        // A changed file keeps its old thumbnail until the new one is made.
        if ((it != m_thumbs.constEnd() && it->modified == info.lastModified() && it->size == info.size())
            || m_pending.contains(photo.path))
            continue;
        m_pending.insert(photo.path, m_generation);
        QPointer<CameraPhotoLibrary> self(this);
        std::weak_ptr<bool> alive = m_alive;
        const QString path = photo.path;
        const QDateTime modified = info.lastModified();
        const qint64 size = info.size();
        QThreadPool::globalInstance()->start([self, alive, path, modified, size] {
            QImage image = makeThumbnail(path);
            if (alive.expired())
                return;
            QMetaObject::invokeMethod(
                self.data(),
                [self, alive, path, modified, size, image = std::move(image)] {
                    if (!self || alive.expired())
                        return;
                    self->m_pending.remove(path);
                    if (std::none_of(self->m_photos.begin(), self->m_photos.end(),
                                     [&](const CameraPhoto& p) { return p.path == path; }))
                        return;
                    self->m_thumbs.insert(path, Thumb{modified, size, image});
                    Q_EMIT self->photosChanged();
                },
                Qt::QueuedConnection);
        });
    }
}

QImage CameraPhotoLibrary::makeThumbnail(const QString& path, int side)
{
    QImageReader reader(path);
    reader.setAllocationLimit(thumbnailAllocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > side || size.height() > side))
        reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > side || image.height() > side)
        image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage CameraPhotoLibrary::thumbnail(const QString& path) const { return m_thumbs.value(path).image; }

QVariantList CameraPhotoLibrary::photoRows() const
{
    const QLocale locale;
    QVariantList rows;
    rows.reserve(qsizetype(m_photos.size()));
    for (const CameraPhoto& p : m_photos) {
        const QDateTime local = p.date.toLocalTime();
        const bool hasThumb = !m_thumbs.value(p.path).image.isNull();
        rows.append(QVariantMap{
            {QStringLiteral("path"), p.path},
            {QStringLiteral("origin"), p.origin == CameraPhotoOrigin::lock ? QStringLiteral("Lock screen")
                                                                           : QStringLiteral("Camera mirror")},
            {QStringLiteral("date"), p.date.isValid() ? locale.toString(local.date(), QLocale::ShortFormat) : QString()},
            {QStringLiteral("time"), p.date.isValid() ? locale.toString(local.time(), QLocale::ShortFormat) : QString()},
            {QStringLiteral("thumbnail"),
             hasThumb ? QStringLiteral("image://tarvio-photos/") + QString::fromLatin1(QUrl::toPercentEncoding(p.path))
                      : QString()},
        });
    }
    return rows;
}

void CameraPhotoLibrary::setStatus(const QString& status)
{
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

void CameraPhotoLibrary::openFolder()
{
    if (m_directory.isEmpty() || !m_fileManager || ensurePrivateFolder(m_directory)) {
        setStatus(QString::fromLatin1(openFailedText));
        return;
    }
    m_fileManager->openFolder(m_directory);
}

void CameraPhotoLibrary::openPhoto(const QString& path)
{
    // Only a listed photo: the view's text never names a file itself.
    const bool listed = std::any_of(m_photos.begin(), m_photos.end(), [&](const CameraPhoto& p) { return p.path == path; });
    if (listed && m_opener)
        m_opener->open(path, [](bool) {});
}

} // namespace tarvio
