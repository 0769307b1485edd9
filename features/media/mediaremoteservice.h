#pragma once

#include "features/media/mediastate.h"

#include <QImage>
#include <QStringList>
#include <functional>

namespace tarvio {

// The Now Playing source: reports the session as snapshots and takes seek
// and one-shot commands. Callbacks run on the main thread.
class MediaRemoteService {
public:
    virtual ~MediaRemoteService() = default;
    virtual void setCallbacks(std::function<void(const MediaSnapshot&)> onSnapshot, std::function<void()> onFailure) = 0;
    // Does nothing while the stream runs.
    virtual void start() = 0;
    virtual void stop() = 0;
    // Seconds; a value that is not finite is ignored.
    virtual void seek(double seconds) = 0;
    virtual void perform(const QStringList& arguments) = 0;
};

// Synchronized lyrics lookup. Answers once on the main thread, an empty
// result on any failure or when the time limit passes.
class SyncedLyrics {
public:
    virtual ~SyncedLyrics() = default;
    virtual void fetch(const QString& title, const QString& artist, double duration,
                       std::function<void(SyncedLyricsResult)> done) = 0;
};

struct DecodedArtwork {
    QByteArray bytes; // the image as reported, known to decode
    QImage image;     // decoded once; every view shows this
    std::optional<TintColor> tint;
};

// Decodes artwork bytes away from the main thread and samples its tint.
class ArtworkDecoder {
public:
    virtual ~ArtworkDecoder() = default;
    // `done` runs later on the main thread, with nullopt when the bytes are
    // no image; never after the decoder is gone.
    virtual void decode(const QByteArray& bytes, std::function<void(std::optional<DecodedArtwork>)> done) = 0;
};

} // namespace tarvio
