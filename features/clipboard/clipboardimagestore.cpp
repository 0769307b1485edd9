#include "features/clipboard/clipboardimagestore.h"

#include "platform/pasteboard.h"
#include "platform/privatefile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QMutex>
#include <QPointer>
#include <QtGui/QImageWriter>
#include <algorithm>

namespace tarvio {

struct FileClipboardImageStore::Shared {
    std::map<QString, int> inFlight; // key -> preparations not yet finished
};

FileClipboardImageStore::FileClipboardImageStore(QString folder) : FileClipboardImageStore(std::move(folder), Executor{})
{
}

FileClipboardImageStore::FileClipboardImageStore(QString folder, Executor executor)
    : m_folder(std::move(folder)), m_executor(std::move(executor)), m_context(std::make_unique<QObject>()),
      m_shared(std::make_shared<Shared>())
{
    if (!m_executor.run) {
        m_pool = std::make_unique<QThreadPool>();
        m_pool->setMaxThreadCount(1);
        QThreadPool* pool = m_pool.get();
        m_executor.run = [pool](std::function<void()> work) { pool->start(std::move(work)); };
        QPointer<QObject> context = m_context.get();
        m_executor.post = [context](std::function<void()> result) {
            if (context)
                QMetaObject::invokeMethod(context, std::move(result), Qt::QueuedConnection);
        };
    }
}

FileClipboardImageStore::~FileClipboardImageStore()
{
    m_context.reset(); // late answers go nowhere
    if (m_pool)
        m_pool->waitForDone();
}

bool FileClipboardImageStore::validKey(const QString& key)
{
    if (key.size() != 64)
        return false;
    return std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

QString FileClipboardImageStore::fileName(const QString& key, const QString& type)
{
    if (type == PasteboardType::png)
        return key + QStringLiteral(".png");
    if (type == PasteboardType::tiff)
        return key + QStringLiteral(".tiff");
    return {};
}

std::optional<QString> FileClipboardImageStore::pathFor(const QString& folder, const QString& key, const QString& suffix)
{
    // Every name built from a key goes through here: a key that is not a
    // digest never reaches the file system.
    if (!validKey(key))
        return std::nullopt;
    return folder + QLatin1Char('/') + key + suffix;
}

namespace {

enum class Spot { file, free, blocked };

// A regular file at `path` (links followed) is kept. Anything else there (a
// FIFO, a device, a folder, a dead link) is set aside under a free name so a
// file can take its place; when it cannot be, nothing is written there, as
// a write would go through a link to whatever it names.
Spot spotFor(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return Spot::file;
    if (!info.exists() && !info.isSymLink())
        return Spot::free;
    for (int i = 0; i < 100; ++i) {
        const QString aside = path + QStringLiteral(".unreadable") + (i ? QStringLiteral("-%1").arg(i) : QString());
        const QFileInfo taken(aside);
        if (!taken.exists() && !taken.isSymLink() && QFile::rename(path, aside))
            return Spot::free;
    }
    return Spot::blocked;
}

} // namespace

std::optional<FileClipboardImageStore::Prepared> FileClipboardImageStore::prepareFiles(const QString& folder,
                                                                                      const QByteArray& bytes,
                                                                                      const QString& type)
{
    if (bytes.isEmpty() || bytes.size() > maximumBytes)
        return std::nullopt;
    const QString suffix = type == PasteboardType::png ? QStringLiteral(".png")
                         : type == PasteboardType::tiff ? QStringLiteral(".tiff") : QString();
    if (suffix.isEmpty())
        return std::nullopt;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The header gives the size before anything is decoded.
    reader.setAllocationLimit(allocationLimitMB);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() < 1 || size.height() < 1
        || double(size.width()) * double(size.height()) > double(maximumPixels))
        return std::nullopt;
    reader.setAutoTransform(true);
    reader.setScaledSize(size.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage thumbnail = reader.read();
    if (thumbnail.isNull())
        return std::nullopt;
    if (std::max(thumbnail.width(), thumbnail.height()) > thumbnailSize)
        thumbnail = thumbnail.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    // The thumbnail is encoded before any file is written, so a failure
    // here leaves nothing behind.
    QByteArray png;
    {
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        QImageWriter writer(&out, "png");
        if (!writer.write(thumbnail))
            return std::nullopt;
    }
    Prepared p;
    p.key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    p.size = size;
    if (ensurePrivateFolder(folder))
        return std::nullopt;
    // A name is the digest of its content: an existing file is never rewritten.
    const QString full = *pathFor(folder, p.key, suffix);
    const Spot fullSpot = spotFor(full);
    if (fullSpot == Spot::blocked || (fullSpot == Spot::free && writePrivateFile(full, bytes)))
        return std::nullopt;
    const QString thumb = *pathFor(folder, p.key, QStringLiteral("-thumbnail.png"));
    const Spot thumbSpot = spotFor(thumb);
    if (thumbSpot == Spot::blocked || (thumbSpot == Spot::free && writePrivateFile(thumb, png)))
        return std::nullopt;
    return p;
}

void FileClipboardImageStore::prepare(const QByteArray& bytes, const QString& type, const QString& title,
                                      std::function<void(std::optional<ClipboardImageAsset>)> done)
{
    const QString folder = m_folder;
    auto shared = m_shared;
    auto post = m_executor.post;
    m_executor.run([=] {
        std::optional<ClipboardImageAsset> asset;
        if (const auto p = prepareFiles(folder, bytes, type)) {
            shared->inFlight[p->key] += 1;
            asset = ClipboardImageAsset{p->key, type, title, p->size.width(), p->size.height()};
        }
        post([done, asset] { done(asset); });
    });
}

void FileClipboardImageStore::data(const ClipboardImageAsset& asset, bool thumbnail,
                                   std::function<void(std::optional<QByteArray>)> done)
{
    const QString folder = m_folder;
    auto post = m_executor.post;
    m_executor.run([=] {
        std::optional<QByteArray> bytes;
        const QString full = fileName(QString(), asset.type);
        const auto path = full.isEmpty() ? std::nullopt
                                         : pathFor(folder, asset.key, thumbnail ? QStringLiteral("-thumbnail.png") : full);
        if (path) {
            StoredFile file = readRegularFile(*path, maximumBytes);
            if (file.state == StoredFile::State::Read)
                bytes = std::move(file.bytes);
        }
        post([done, bytes] { done(bytes); });
    });
}

void FileClipboardImageStore::removeFiles(const ClipboardImageAsset& asset)
{
    if (m_shared->inFlight.count(asset.key))
        return;
    const QString suffix = asset.type == PasteboardType::png ? QStringLiteral(".png") : QStringLiteral(".tiff");
    for (const QString& s : {suffix, QStringLiteral("-thumbnail.png")})
        if (const auto path = pathFor(m_folder, asset.key, s))
            QFile::remove(*path);
}

void FileClipboardImageStore::remove(const QList<ClipboardImageAsset>& assets)
{
    m_executor.run([this, assets] {
        for (const ClipboardImageAsset& asset : assets)
            removeFiles(asset);
    });
}

void FileClipboardImageStore::finishPreparation(const ClipboardImageAsset& asset, const QSet<QString>& retainedKeys,
                                                std::function<void()> done)
{
    auto post = m_executor.post;
    m_executor.run([this, asset, retainedKeys, done, post] {
        auto it = m_shared->inFlight.find(asset.key);
        if (it != m_shared->inFlight.end() && --it->second <= 0)
            m_shared->inFlight.erase(it);
        if (!retainedKeys.contains(asset.key))
            removeFiles(asset);
        if (done)
            post(done);
    });
}

void FileClipboardImageStore::openPreparations(const QString& key, std::function<void(int)> done)
{
    auto post = m_executor.post;
    auto shared = m_shared;
    m_executor.run([shared, key, done, post] {
        const auto it = shared->inFlight.find(key);
        const int n = it == shared->inFlight.end() ? 0 : it->second;
        post([done, n] { done(n); });
    });
}

} // namespace tarvio
