#pragma once

// In-memory Now Playing service, lyrics lookup and artwork decoder for tests.
#include "features/media/mediaremoteservice.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tarvio {

class FakeMediaService final : public MediaRemoteService {
public:
    void setCallbacks(std::function<void(const MediaSnapshot&)> snapshot, std::function<void()> failure) override
    {
        onSnapshot = std::move(snapshot);
        onFailure = std::move(failure);
    }
    void start() override { ++starts; }
    void stop() override { ++stops; }
    void seek(double seconds) override { seeks.push_back(seconds); }
    void perform(const QStringList& arguments) override { commands.push_back(arguments); }

    std::function<void(const MediaSnapshot&)> onSnapshot;
    std::function<void()> onFailure;
    int starts = 0, stops = 0;
    std::vector<double> seeks;
    std::vector<QStringList> commands;
};

// Holds every lookup until the test answers it.
class FakeLyrics final : public SyncedLyrics {
public:
    struct Request {
        QString title, artist;
        double duration;
        std::function<void(SyncedLyricsResult)> done;
    };
    void fetch(const QString& title, const QString& artist, double duration,
               std::function<void(SyncedLyricsResult)> done) override
    {
        requests.push_back({title, artist, duration, std::move(done)});
    }
    std::vector<Request> requests;
};

// Bytes starting with "IMG" are images; their tint is given per test.
// Answers at once, or holds the answers while `hold` is set.
class FakeArtwork final : public ArtworkDecoder {
public:
    void decode(const QByteArray& bytes, std::function<void(std::optional<DecodedArtwork>)> done) override
    {
        ++decodes;
        std::optional<DecodedArtwork> result;
        if (bytes.startsWith("IMG"))
            result = DecodedArtwork{bytes, QImage(1, 1, QImage::Format_RGB32), tint};
        if (hold)
            held.push_back([done = std::move(done), result] { done(result); });
        else
            done(result);
    }
    std::optional<TintColor> tint = TintColor{0.1, 0.2, 0.3, 1};
    int decodes = 0;
    bool hold = false;
    std::vector<std::function<void()>> held;
};

} // namespace tarvio
