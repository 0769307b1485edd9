#pragma once

#include <QUrl>

namespace tarvio::bannerlinks {

// Banner artwork comes only from https or a local file; anything else
// (http, data, custom schemes) shows the placeholder.
enum class ArtworkSource { none, https, file };
ArtworkSource artworkSource(const QUrl& url);

// A song's page is opened only at an https address with a host.
bool opensSong(const QUrl& url);

// The most an artwork may take: its download and its decoded image.
inline constexpr qint64 maximumArtworkBytes = 8 * 1024 * 1024;
inline constexpr int artworkAllocationLimitMB = 64;

} // namespace tarvio::bannerlinks
