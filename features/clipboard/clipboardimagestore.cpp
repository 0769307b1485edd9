#include "features/clipboard/clipboardimagestore.h"

#include "platform/pasteboard.h"
#include "platform/privatefile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>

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
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(key).hasMatch();
}

QString FileClipboardImageStore::fileName(const QString& key, const QString& type)
{
    if (type == PasteboardType::png)
        return key + QStringLiteral(".png");
    if (type == PasteboardType::tiff)
        return key + QStringLiteral(".tiff");
    return {};
}

void FileClipboardImageStore::prepare(const QByteArray& bytes, const QString& type, const QString& title,
                                      std::function<void(std::optional<ClipboardImageAsset>)> done)
{
    const QString folder = m_folder;
    auto shared = m_shared;
    auto post = m_executor.post;
    m_executor.run([=] {
        auto answer = [&](std::optional<ClipboardImageAsset> asset) { post([done, asset] { done(asset); }); };
        const QString name = fileName(QStringLiteral("x"), type);
        if (bytes.isEmpty() || bytes.size() > maximumBytes || name.isEmpty())
            return answer(std::nullopt);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        if (!size.isValid() || qint64(size.width()) * size.height() > maximumPixels)
            return answer(std::nullopt);
        reader.setScaledSize(size.scaled(thumbnailSize, thumbnailSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        const QImage thumbnail = reader.read();
        if (thumbnail.isNull())
            return answer(std::nullopt);

        ClipboardImageAsset asset;
        asset.key = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        asset.type = type;
        asset.title = title;
        asset.pixelWidth = size.width();
        asset.pixelHeight = size.height();

        QByteArray png;
        QBuffer out(&png);
        out.open(QIODevice::WriteOnly);
        if (ensurePrivateFolder(folder) || !thumbnail.save(&out, "PNG")
            || writePrivateFile(folder + QLatin1Char('/') + fileName(asset.key, type), bytes)
            || writePrivateFile(folder + QLatin1Char('/') + asset.key + QStringLiteral("-thumbnail.png"), png))
            return answer(std::nullopt);
        shared->inFlight[asset.key] += 1;
        answer(asset);
    });
}

void FileClipboardImageStore::data(const ClipboardImageAsset& asset, bool thumbnail,
                                   std::function<void(std::optional<QByteArray>)> done)
{
    const QString folder = m_folder;
    auto post = m_executor.post;
    m_executor.run([=] {
        std::optional<QByteArray> bytes;
        const QString name = thumbnail ? (fileName(asset.key, asset.type).isEmpty()
                                              ? QString()
                                              : asset.key + QStringLiteral("-thumbnail.png"))
                                       : fileName(asset.key, asset.type);
        if (validKey(asset.key) && !name.isEmpty()) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
        }
        post([done, bytes] { done(bytes); });
    });
}

void FileClipboardImageStore::removeFiles(const ClipboardImageAsset& asset)
{
    if (!validKey(asset.key) || m_shared->inFlight.count(asset.key))
        return;
    QFile::remove(m_folder + QLatin1Char('/') + asset.key + QStringLiteral(".png"));
    QFile::remove(m_folder + QLatin1Char('/') + asset.key + QStringLiteral(".tiff"));
    QFile::remove(m_folder + QLatin1Char('/') + asset.key + QStringLiteral("-thumbnail.png"));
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

} // namespace tarvio
