#pragma once

// Song identification through the user's own ACRCloud project: its
// credentials (the host in the defaults, key and secret in the keyring),
// the signed multipart request and the reading of its reply.
#include "platform/httptransport.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace tarvio {

class APIKeyStore;
class Defaults;

struct RecognizedSong {
    QString title;
    QString artist;
    std::optional<QUrl> artwork;
    std::optional<QUrl> link;
    bool operator==(const RecognizedSong&) const = default;
};

namespace acrcloud {

inline constexpr auto hostKey = "tarvio.acrHost";
inline constexpr auto keyAccount = "acrcloud-access-key";
inline constexpr auto secretAccount = "acrcloud-access-secret";
inline constexpr auto serviceDomain = "acrcloud.com";
inline constexpr auto trackHost = "open.spotify.com";
inline constexpr qint64 maximumSampleBytes = 4'999'999;
inline constexpr int timeoutMs = 25'000;

enum class Failure { configuration, invalidHost, sample, server, unreadableResponse };
// The text the user sees (an English key, translated at display).
QString failureText(Failure failure);

struct Credentials {
    QString host;
    QString key;
    QString secret;
    bool operator==(const Credentials&) const = default;
};

// Trimmed and lower case; nothing for a host with a scheme, path, port or
// another domain.
std::optional<QString> validatedHost(const QString& typed);

// The six signed lines, without a final line feed.
QByteArray stringToSign(const QString& key, const QString& timestamp);
// HMAC-SHA1 of that text keyed with the secret, in base64.
QString signature(const QString& secret, const QString& key, const QString& timestamp);
// The multipart body: the fields in name order, the sample, the end.
QByteArray formBody(const QString& boundary, const QString& key, const QString& signature,
                    const QString& timestamp, const QByteArray& wav);

// No match is an empty song; a failure is `server` or `unreadableResponse`.
using Answer = std::variant<std::optional<RecognizedSong>, Failure>;
Answer decodeReply(const QByteArray& body);

// Everything before the network: the request, or why there is none.
std::variant<HttpRequest, Failure> identifyRequest(const QByteArray& wav, const Credentials& credentials,
                                                   qint64 secondsSince1970, const QString& boundary);

// The request's outcome: a song, no match, a failure of the service, or a
// transport failure passed on in the system's words.
using Outcome = std::variant<std::optional<RecognizedSong>, Failure, HttpFailure>;
Outcome readReply(const HttpResult& result);

} // namespace acrcloud

class ACRCloudRecognizer {
public:
    ACRCloudRecognizer(Defaults& defaults, APIKeyStore& keys, HttpTransport& http)
        : m_defaults(defaults), m_keys(keys), m_http(http)
    {
    }

    // Nothing when any part is missing or empty.
    void credentials(std::function<void(std::optional<acrcloud::Credentials>)> done);
    // Validates, then stores key, secret and, last, the host; nothing is
    // stored after a failure. `done` gets an error text or nothing.
    void save(const QString& host, const QString& key, const QString& secret,
              std::function<void(std::optional<QString> error)> done);
    // One identification; the call is cancelled when the returned handle goes.
    std::unique_ptr<HttpCall> identify(const QByteArray& wav, const acrcloud::Credentials& credentials,
                                       std::function<void(acrcloud::Outcome)> done);

    // For tests: the clock and the boundary.
    std::function<qint64()> now;
    std::function<QString()> boundary;

private:
    Defaults& m_defaults;
    APIKeyStore& m_keys;
    HttpTransport& m_http;
};

} // namespace tarvio
