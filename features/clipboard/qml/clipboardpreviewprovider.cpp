#include "features/clipboard/qml/clipboardpreviewprovider.h"

#include "features/clipboard/clipboardpreviews.h"
#include "platform/pasteboard.h"

#include <QCoreApplication>
#include <QUrl>

namespace tarvio {

namespace {

class PreviewResponse final : public QQuickImageResponse {
public:
    QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(m_image); }
    void finish(const QImage& image)
    {
        m_image = image;
        Q_EMIT finished();
    }

private:
    QImage m_image;
};

} // namespace

QQuickImageResponse* ClipboardPreviewProvider::requestImageResponse(const QString& id, const QSize& requestedSize)
{
    auto* response = new PreviewResponse;
    // The cache belongs to the main thread; the answer may come later.
    QMetaObject::invokeMethod(qApp, [this, response, id, requestedSize] {
        const QStringList parts = id.split(QLatin1Char('/'));
        if (parts.size() == 3 && parts[0] == QLatin1String("thumbnail")) {
            ClipboardImageAsset asset;
            asset.type = parts[1] == QLatin1String("tiff") ? PasteboardType::tiff : PasteboardType::png;
            asset.key = parts[2];
            m_cache.thumbnail(asset, [response](std::optional<QImage> image) { response->finish(image.value_or(QImage())); });
            return;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("icon")) {
            const auto icon = m_cache.applicationIcon(QUrl::fromPercentEncoding(parts[1].toUtf8()));
            QImage image = icon.value_or(QImage());
            if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
                image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            response->finish(image);
            return;
        }
        response->finish({});
    }, Qt::QueuedConnection);
    return response;
}

} // namespace tarvio
