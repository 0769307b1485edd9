#include "features/clipboard/clipboardpreviews.h"

#include "features/apps/applicationcatalog.h"
#include "features/clipboard/clipboardimages.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <algorithm>
#include <memory>

namespace tarvio {

ClipboardPreviewCache::ClipboardPreviewCache(ClipboardImageStore* store, const ApplicationCatalog* catalog,
                                             IconRenderer renderIcon)
    : m_store(store), m_catalog(catalog), m_renderIcon(renderIcon ? std::move(renderIcon) : IconRenderer(themeIcon))
{
    // Every entry costs the same, so the count limit is a cost limit too.
    m_thumbnails.setMaxCost(std::min(costLimit, countLimit * entryCost));
}

QImage ClipboardPreviewCache::themeIcon(const QString& iconName, int size)
{
    const QIcon icon = iconName.startsWith(QLatin1Char('/')) ? QIcon(iconName) : QIcon::fromTheme(iconName);
    return icon.isNull() ? QImage() : icon.pixmap(size, size).toImage();
}

void ClipboardPreviewCache::thumbnail(const ClipboardImageAsset& asset, std::function<void(std::optional<QImage>)> done)
{
    if (const QImage* hit = m_thumbnails.object(asset.key))
        return done(*hit);
    if (!m_store)
        return done(std::nullopt);
    // The cache lives as long as the program; the store answers on this thread.
    m_store->data(asset, true, [this, key = asset.key, done](std::optional<QByteArray> bytes) {
        if (!bytes)
            return done(std::nullopt);
        QBuffer buffer(&*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setAllocationLimit(16);
        const QImage image = reader.read();
        if (image.isNull())
            return done(std::nullopt);
        m_thumbnails.insert(key, new QImage(image), entryCost);
        done(image);
    });
}

std::optional<QImage> ClipboardPreviewCache::applicationIcon(const std::optional<QString>& desktopId)
{
    if (!desktopId || desktopId->isEmpty())
        return std::nullopt;
    const auto it = m_icons.constFind(*desktopId);
    if (it != m_icons.constEnd())
        return *it;
    const auto app = m_catalog ? m_catalog->find(*desktopId) : std::nullopt;
    if (!app)
        return std::nullopt;
    const QImage icon = m_renderIcon(app->iconName, 32);
    m_icons.insert(*desktopId, icon);
    return icon;
}

} // namespace tarvio
