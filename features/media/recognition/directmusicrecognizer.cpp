#include "features/media/recognition/directmusicrecognizer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include <algorithm>

namespace tarvio::directrecognizer {

QString failureText(Failure failure)
{
    switch (failure) {
    case Failure::unavailable: return QStringLiteral("Music catalog unavailable. Check your connection and try again.");
    case Failure::sample: return QStringLiteral("Not enough audio to identify the song. Try again.");
    case Failure::response: return QStringLiteral("Song recognition failed. Please try again.");
    }
    return {};
}

std::variant<HttpRequest, Failure> request(const AudioFingerprint& fingerprint, const QDateTime& date,
                                           const QString& timezone, const QString& version, const QString& base)
{
    if (fingerprint.peakCount() < 1)
        return Failure::sample;
    const auto uuid = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); };
    HttpRequest r;
    r.url = QUrl(base + QStringLiteral("/discovery/v5/en-US/GB/web/-/tag/") + uuid() + QStringLiteral("/") + uuid() +
                 QStringLiteral("?sync=true&webv3=true&sampling=true&shazamapiversion=v3"));
    r.method = "POST";
    r.timeoutMs = timeoutMs;
    r.maxBodyBytes = 2 * 1024 * 1024;
    r.headers = {{"Content-Type", "application/json"},
                 {"Accept", "application/json"},
                 {"User-Agent", "Tarvio/" + (version.isEmpty() ? QByteArray("dev") : version.toUtf8()) + " (Linux)"}};
    QJsonObject signature{
        {QStringLiteral("uri"),
         QStringLiteral("data:audio/vnd.shazam.sig;base64,") + QString::fromLatin1(fingerprint.encoded().toBase64())},
        {QStringLiteral("samplems"), qint64(fingerprint.sampleCount * 1000 / 16000)}};
    QJsonObject body{{QStringLiteral("timezone"), timezone},
                     {QStringLiteral("timestamp"), date.toMSecsSinceEpoch()},
                     {QStringLiteral("context"), QJsonObject()},
                     {QStringLiteral("geolocation"), QJsonObject()},
                     {QStringLiteral("signature"), signature}};
    r.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return r;
}

namespace {

std::optional<QUrl> httpsAddress(const QJsonValue& v)
{
    if (!v.isString())
        return std::nullopt;
    const QUrl url(v.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

std::variant<std::optional<RecognizedSong>, Failure> parse(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Failure::response;
    const QJsonObject root = doc.object();
    if (root.value(QLatin1String("track")).isObject()) {
        const QJsonObject track = root.value(QLatin1String("track")).toObject();
        const QJsonValue title = track.value(QLatin1String("title"));
        if (!title.isString() || title.toString().isEmpty())
            return Failure::response;
        RecognizedSong song;
        song.title = title.toString();
        song.artist = track.value(QLatin1String("subtitle")).toString();
        const QJsonValue images = track.value(QLatin1String("images"));
        if (images.isObject()) {
            const QJsonObject o = images.toObject();
            const bool allText = std::all_of(o.begin(), o.end(), [](const auto& v) { return v.isString(); });
            if (allText)
                song.artwork = httpsAddress(o.value(QLatin1String("coverart")));
        }
        song.link = httpsAddress(track.value(QLatin1String("url")));
        return std::optional<RecognizedSong>{song};
    }
    if (root.value(QLatin1String("matches")).isArray())
        return std::optional<RecognizedSong>{};
    return Failure::response;
}

std::optional<std::vector<std::int16_t>> wavSamples(const QByteArray& wav)
{
    // RIFF, WAVE, then chunks: "fmt " must say PCM, mono, 16 kHz, 16 bit.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto u32 = [&](qsizetype at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | std::uint8_t(wav[at + i]);
        return v;
    };
    const auto u16 = [&](qsizetype at) { return std::uint16_t(std::uint8_t(wav[at]) | std::uint8_t(wav[at + 1]) << 8); };
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const std::uint32_t size = u32(at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > wav.size())
                return std::nullopt;
            format = u16(body) == 1 && u16(body + 2) == 1 && u32(body + 4) == 16000 && u16(body + 14) == 16;
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            // A recording cut short may claim more than it holds.
            const qsizetype available = std::min<qsizetype>(qsizetype(size), wav.size() - body) / 2;
            const qsizetype count = std::min<qsizetype>(available, qsizetype(AudioFingerprint::maximumSamples));
            if (count < 16000)
                return std::nullopt;
            std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
            for (qsizetype i = 0; i < count; ++i)
                samples[std::size_t(i)] = std::int16_t(u16(body + 2 * i));
            return samples;
        }
        if (size > std::uint32_t(wav.size()))
            return std::nullopt;
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

Outcome readReply(const HttpResult& result)
{
    if (const auto* failure = std::get_if<HttpFailure>(&result))
        return *failure;
    const HttpReply& reply = std::get<HttpReply>(result);
    if (reply.status != 200)
        return Failure::unavailable;
    const auto parsed = parse(reply.body);
    if (const auto* f = std::get_if<Failure>(&parsed))
        return *f;
    return std::get<std::optional<RecognizedSong>>(parsed);
}

} // namespace tarvio::directrecognizer
