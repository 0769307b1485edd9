#pragma once

#include <QQuickAsyncImageProvider>
#include <QUrl>

namespace tarvio {

// Banner artwork for image://bannerart/...: only https addresses (no
// redirect to anything less safe, capped download) and local files, always
// decoded off the main thread with an allocation limit. Anything else fails
// and the face keeps its placeholder.
class BannerArtworkProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr auto id = "bannerart";
    static QString sourceFor(const QUrl& url);
    static QUrl urlFor(const QString& imageId);

    QQuickImageResponse* requestImageResponse(const QString& imageId, const QSize& requestedSize) override;
};

} // namespace tarvio
