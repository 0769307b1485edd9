#pragma once

#include "model/contentrecords.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

class ApplicationCatalog;
class ClipboardImageStore;

// Decoded thumbnails and source icons for the history rows. Main thread only.
class ClipboardPreviewCache {
public:
    static constexpr int countLimit = 200;
    static constexpr int costLimit = 8'000'000;
    static constexpr int entryCost = 76 * 76 * 4; // whatever the picture
    // Draws an icon of the theme (or an absolute path) at the size.
    using IconRenderer = std::function<QImage(const QString& iconName, int size)>;

    ClipboardPreviewCache(ClipboardImageStore* store, const ApplicationCatalog* catalog, IconRenderer renderIcon = {});

    // Answers at once from the cache, else after reading the store; a
    // failure is not remembered, so a later call tries again.
    void thumbnail(const ClipboardImageAsset& asset, std::function<void(std::optional<QImage>)> done);
    // nullopt for no id and for an id no installed application has (not
    // remembered either); a found icon is kept for good.
    std::optional<QImage> applicationIcon(const std::optional<QString>& desktopId);

    int cachedThumbnails() const { return int(m_thumbnails.count()); }
    int cachedCost() const { return int(m_thumbnails.totalCost()); }
    static QImage themeIcon(const QString& iconName, int size);

private:
    ClipboardImageStore* m_store;
    const ApplicationCatalog* m_catalog;
    IconRenderer m_renderIcon;
    QCache<QString, QImage> m_thumbnails;
    QHash<QString, QImage> m_icons;
};

} // namespace tarvio
