#include "island/banner/bannerlinks.h"

namespace tarvio::bannerlinks {

ArtworkSource artworkSource(const QUrl& url)
{
    if (!url.isValid())
        return ArtworkSource::none;
    // QUrl lower-cases the scheme, so "HTTPS:" counts as https too.
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https") && !url.host().isEmpty())
        return ArtworkSource::https;
    if (url.isLocalFile() && !url.toLocalFile().isEmpty())
        return ArtworkSource::file;
    return ArtworkSource::none;
}

bool opensSong(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace tarvio::bannerlinks
