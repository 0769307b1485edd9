#pragma once

// The built-in identification: a recording's audio signature sent to the
// public identification service, and its reply read into a match.
#include "features/media/recognition/acrcloudrecognizer.h"
#include "features/media/recognition/audiofingerprint.h"
#include "platform/httptransport.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <variant>

namespace tarvio::directrecognizer {

inline constexpr auto defaultBase = "https://amp.shazam.com";
inline constexpr int timeoutMs = 15'000;

enum class Failure { unavailable, sample, response };
QString failureText(Failure failure);

// `base` is the service's scheme and host (tests point it elsewhere).
std::variant<HttpRequest, Failure> request(const AudioFingerprint& fingerprint, const QDateTime& date,
                                           const QString& timezone, const QString& version,
                                           const QString& base = QLatin1String(defaultBase));
// No match is an empty song.
std::variant<std::optional<RecognizedSong>, Failure> parse(const QByteArray& body);

// 16 kHz mono 16-bit samples of a WAV recording (ours: PCM, one channel),
// at most the first 12 seconds; nothing below one second or for a file
// that is no such WAV.
std::optional<std::vector<std::int16_t>> wavSamples(const QByteArray& wav);

using Outcome = std::variant<std::optional<RecognizedSong>, Failure, HttpFailure>;
Outcome readReply(const HttpResult& result);

} // namespace tarvio::directrecognizer
