#pragma once

// Artwork bytes to an image and its accent colour, in the thread pool.
#include "features/media/mediaremoteservice.h"

#include <QImage>
#include <QObject>
#include <optional>

namespace tarvio {

// The weighted average of the vivid pixels of the image's inner area,
// brightened a little; nothing for a grey or empty image.
std::optional<TintColor> sampleArtworkTint(const QImage& image);

// Decodes in the calling thread: bounded in pixels and memory, so hostile
// bytes cannot make a huge image.
std::optional<DecodedArtwork> decodeArtworkNow(const QByteArray& bytes);

class ThreadedArtworkDecoder final : public QObject, public ArtworkDecoder {
public:
    static constexpr int allocationLimitMb = 64;
    static constexpr int maximumSide = 1024; // larger artwork is scaled down

    using QObject::QObject;
    void decode(const QByteArray& bytes, std::function<void(std::optional<DecodedArtwork>)> done) override;
};

} // namespace tarvio
