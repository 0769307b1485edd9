#include "features/media/recognition/acrcloudrecognizer.h"

#include "features/ai/assistant/apikeystore.h"
#include "platform/defaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>
#include <memory>

namespace tarvio::acrcloud {

QString failureText(Failure failure)
{
    switch (failure) {
    case Failure::configuration: return QStringLiteral("Configure ACRCloud in Music settings.");
    case Failure::invalidHost: return QStringLiteral("Use your HTTPS ACRCloud project host.");
    case Failure::sample: return QStringLiteral("The audio sample is empty or too large.");
    case Failure::server: return QStringLiteral("Song recognition service is unavailable.");
    case Failure::unreadableResponse: return QStringLiteral("Song recognition returned an unreadable result.");
    }
    return {};
}

std::optional<QString> validatedHost(const QString& typed)
{
    const QString host = typed.trimmed().toLower();
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9][a-z0-9.-]*\\.") +
                                            QRegularExpression::escape(QLatin1String(serviceDomain)) +
                                            QStringLiteral("$"));
    if (!pattern.match(host).hasMatch())
        return std::nullopt;
    const QUrl url(QStringLiteral("https://") + host + QStringLiteral("/v1/identify"), QUrl::StrictMode);
    if (!url.isValid() || url.host() != host)
        return std::nullopt;
    return host;
}

QByteArray stringToSign(const QString& key, const QString& timestamp)
{
    return QStringLiteral("POST\n/v1/identify\n%1\naudio\n1\n%2").arg(key, timestamp).toUtf8();
}

QString signature(const QString& secret, const QString& key, const QString& timestamp)
{
    const QByteArray code =
        QMessageAuthenticationCode::hash(stringToSign(key, timestamp), secret.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(code.toBase64());
}

QByteArray formBody(const QString& boundary, const QString& key, const QString& sig, const QString& timestamp,
                    const QByteArray& wav)
{
    const QByteArray b = boundary.toUtf8();
    const std::pair<const char*, QString> fields[] = {
        {"access_key", key},         {"data_type", QStringLiteral("audio")},
        {"sample_bytes", QString::number(wav.size())}, {"signature", sig},
        {"signature_version", QStringLiteral("1")}, {"timestamp", timestamp},
    };
    QByteArray body;
    body.reserve(wav.size() + 1024);
    for (const auto& [name, value] : fields) {
        body += "--" + b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value.toUtf8() + "\r\n";
    }
    body += "--" + b +
            "\r\nContent-Disposition: form-data; name=\"sample\"; filename=\"sample.wav\"\r\nContent-Type: "
            "audio/wav\r\n\r\n";
    body += wav;
    body += "\r\n--" + b + "--\r\n";
    return body;
}

namespace {

// A member absent is fine; present with another type is not.
bool typedOrAbsent(const QJsonObject& o, const char* key, QJsonValue::Type type)
{
    const auto it = o.constFind(QLatin1String(key));
    return it == o.constEnd() || it->type() == type;
}

bool isInteger(const QJsonValue& v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d == std::floor(d) && std::abs(d) < 9.0e15;
}

struct Music {
    QString title;
    QStringList artists;
    std::optional<QString> trackId;
};

// Every element is read: one bad element makes the reply unreadable.
std::optional<Music> readMusic(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    if (!o.value(QLatin1String("title")).isString())
        return std::nullopt;
    Music m;
    m.title = o.value(QLatin1String("title")).toString();
    if (!typedOrAbsent(o, "artists", QJsonValue::Array) || !typedOrAbsent(o, "external_metadata", QJsonValue::Object))
        return std::nullopt;
    for (const QJsonValue& a : o.value(QLatin1String("artists")).toArray()) {
        if (!a.isObject() || !a.toObject().value(QLatin1String("name")).isString())
            return std::nullopt;
        m.artists.append(a.toObject().value(QLatin1String("name")).toString());
    }
    const QJsonObject external = o.value(QLatin1String("external_metadata")).toObject();
    if (!typedOrAbsent(external, "spotify", QJsonValue::Object))
        return std::nullopt;
    const QJsonObject spotify = external.value(QLatin1String("spotify")).toObject();
    if (!typedOrAbsent(spotify, "track", QJsonValue::Object))
        return std::nullopt;
    if (spotify.contains(QLatin1String("track"))) {
        const QJsonValue id = spotify.value(QLatin1String("track")).toObject().value(QLatin1String("id"));
        if (!id.isString())
            return std::nullopt;
        m.trackId = id.toString();
    }
    return m;
}

} // namespace

Answer decodeReply(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Failure::unreadableResponse;
    const QJsonObject root = doc.object();
    const QJsonValue status = root.value(QLatin1String("status"));
    if (!status.isObject() || !isInteger(status.toObject().value(QLatin1String("code"))))
        return Failure::unreadableResponse;
    if (!typedOrAbsent(root, "metadata", QJsonValue::Object))
        return Failure::unreadableResponse;
    const QJsonObject metadata = root.value(QLatin1String("metadata")).toObject();
    if (!typedOrAbsent(metadata, "music", QJsonValue::Array))
        return Failure::unreadableResponse;
    std::optional<Music> first;
    bool firstSeen = false;
    for (const QJsonValue& element : metadata.value(QLatin1String("music")).toArray()) {
        auto m = readMusic(element);
        if (!m)
            return Failure::unreadableResponse;
        if (!firstSeen)
            first = std::move(m);
        firstSeen = true;
    }
    const double code = status.toObject().value(QLatin1String("code")).toDouble();
    if (code == 1001)
        return std::optional<RecognizedSong>{};
    if (code != 0)
        return Failure::server;
    if (!first || first->title.isEmpty())
        return std::optional<RecognizedSong>{};
    RecognizedSong song{first->title, first->artists.join(QStringLiteral(", ")), std::nullopt, std::nullopt};
    if (first->trackId) {
        QUrl link;
        link.setScheme(QStringLiteral("https"));
        link.setHost(QLatin1String(trackHost));
        link.setPath(QStringLiteral("/track/") + *first->trackId);
        if (link.isValid() && link.host() == QLatin1String(trackHost))
            song.link = link;
    }
    return std::optional<RecognizedSong>{song};
}

std::variant<HttpRequest, Failure> identifyRequest(const QByteArray& wav, const Credentials& credentials,
                                                   qint64 secondsSince1970, const QString& boundary)
{
    if (wav.isEmpty() || wav.size() > maximumSampleBytes)
        return Failure::sample;
    const auto host = validatedHost(credentials.host);
    if (!host)
        return Failure::invalidHost;
    const QString timestamp = QString::number(secondsSince1970);
    HttpRequest request;
    request.url = QUrl(QStringLiteral("https://") + *host + QStringLiteral("/v1/identify"));
    request.method = "POST";
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = 1024 * 1024;
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary.toUtf8());
    request.body = formBody(boundary, credentials.key, signature(credentials.secret, credentials.key, timestamp),
                            timestamp, wav);
    return request;
}

Outcome readReply(const HttpResult& result)
{
    if (const auto* failure = std::get_if<HttpFailure>(&result))
        return *failure;
    const HttpReply& reply = std::get<HttpReply>(result);
    if (reply.status != 200)
        return Failure::server;
    const Answer answer = decodeReply(reply.body);
    if (const auto* f = std::get_if<Failure>(&answer))
        return *f;
    return std::get<std::optional<RecognizedSong>>(answer);
}

} // namespace tarvio::acrcloud

namespace tarvio {

void ACRCloudRecognizer::credentials(std::function<void(std::optional<acrcloud::Credentials>)> done)
{
    const auto host = m_defaults.stringValue(QLatin1String(acrcloud::hostKey));
    if (!host || host->isEmpty())
        return done(std::nullopt);
    m_keys.read(QLatin1String(acrcloud::keyAccount), [this, host = *host, done = std::move(done)](std::optional<QString> key) {
        if (!key || key->isEmpty())
            return done(std::nullopt);
        m_keys.read(QLatin1String(acrcloud::secretAccount), [host, key = *key, done](std::optional<QString> secret) {
            if (!secret || secret->isEmpty())
                return done(std::nullopt);
            done(acrcloud::Credentials{host, key, *secret});
        });
    });
}

void ACRCloudRecognizer::save(const QString& host, const QString& key, const QString& secret,
                              std::function<void(std::optional<QString>)> done)
{
    const auto valid = acrcloud::validatedHost(host);
    if (!valid)
        return done(acrcloud::failureText(acrcloud::Failure::invalidHost));
    if (key.isEmpty() || secret.isEmpty())
        return done(acrcloud::failureText(acrcloud::Failure::configuration));
    m_keys.save(key, QLatin1String(acrcloud::keyAccount), [this, valid = *valid, secret, done = std::move(done)](std::optional<QString> error) {
        if (error)
            return done(error);
        m_keys.save(secret, QLatin1String(acrcloud::secretAccount), [this, valid, done](std::optional<QString> error) {
            if (error)
                return done(error);
            m_defaults.setString(QLatin1String(acrcloud::hostKey), valid);
            done(std::nullopt);
        });
    });
}

std::unique_ptr<HttpCall> ACRCloudRecognizer::identify(const QByteArray& wav, const acrcloud::Credentials& credentials,
                                                       std::function<void(acrcloud::Outcome)> done)
{
    const qint64 seconds = now ? now() : QDateTime::currentSecsSinceEpoch();
    const QString b = boundary ? boundary()
                               : QStringLiteral("Tarvio-") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    auto request = acrcloud::identifyRequest(wav, credentials, seconds, b);
    if (const auto* f = std::get_if<acrcloud::Failure>(&request)) {
        done(*f);
        return nullptr;
    }
    return m_http.send(std::get<HttpRequest>(request),
                       [done = std::move(done)](HttpResult result) { done(acrcloud::readReply(result)); });
}

} // namespace tarvio
