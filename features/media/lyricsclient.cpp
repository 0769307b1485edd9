#include "features/media/lyricsclient.h"

#include "platform/base/jsontext.h"
#include "platform/httptransport.h"

#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {

QList<TimedLyricLine> parseLrc(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral(R"(\[(\d{1,3}):(\d{2})(?:[.:](\d{1,3}))?\](.*))"));
    static const QRegularExpression breaks(QStringLiteral("[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    QList<TimedLyricLine> lines;
    if (!tag.isValid())
        return lines;
    for (const QString& piece : text.split(breaks)) {
        const auto m = tag.match(piece);
        if (!m.hasMatch())
            continue;
        const int minutes = m.captured(1).toInt();
        const int seconds = m.captured(2).toInt();
        if (seconds > 59)
            continue;
        const QString fraction = m.captured(3);
        const double fractionValue = fraction.isEmpty() ? 0.0 : fraction.toInt() / std::pow(10.0, fraction.size());
        const QString words = m.captured(4).trimmed();
        if (words.isEmpty())
            continue;
        lines.append({minutes * 60.0 + seconds + fractionValue, words});
    }
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return lines;
}

QString lyricsMatchKey(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            out.append(c);
    return out;
}

QUrl lyricsRequestUrl(const QUrl& base, const QString& title, const QString& artist, double duration)
{
    if (!base.isValid() || base.host().isEmpty())
        return {};
    // Every value fully encoded: a "+" must not read as a space.
    const auto item = [](const char* name, const QString& value) {
        return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
    };
    QByteArray query = item("track_name", title) + '&' + item("artist_name", artist);
    if (std::isfinite(duration) && duration > 0 && duration < 9.0e15)
        query += "&duration=" + QByteArray::number(static_cast<qint64>(std::round(duration)));
    QUrl url = base;
    url.setPath(base.path().chopped(base.path().endsWith(QLatin1Char('/')) ? 1 : 0) + QStringLiteral("/api/get"));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

SyncedLyricsResult decodeLyricsReply(std::string_view body, const QString& title, const QString& artist,
                                     double duration)
{
    if (jsontext::nestingDepth(body) > jsontext::maximumDepth)
        return {};
    const nlohmann::json reply = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (!reply.is_object())
        return {};
    std::optional<QString> synced, plain, track, artistName;
    std::optional<double> replyDuration;
    const auto text = [&reply](const char* key, std::optional<QString>& out) {
        const auto it = reply.find(key);
        if (it == reply.end() || it->is_null())
            return true;
        if (!it->is_string())
            return false;
        out = QString::fromStdString(it->get<std::string>());
        return true;
    };
    if (!text("syncedLyrics", synced) || !text("plainLyrics", plain) || !text("trackName", track)
        || !text("artistName", artistName))
        return {};
    if (const auto it = reply.find("duration"); it != reply.end() && !it->is_null()) {
        if (!it->is_number())
            return {};
        replyDuration = it->get<double>();
    }
    if (lyricsMatchKey(track.value_or(QString())) != lyricsMatchKey(title)
        || lyricsMatchKey(artistName.value_or(QString())) != lyricsMatchKey(artist))
        return {};
    if (replyDuration && std::isfinite(duration) && duration > 0 && !(std::abs(*replyDuration - duration) <= 4.0))
        return {};
    return {parseLrc(synced.value_or(QString())), plain};
}

LyricsClient::LyricsClient(HttpTransport& http, QString version, QUrl base)
    : m_http(http), m_userAgent("Tarvio/" + version.toUtf8() + " (macOS; synced lyrics)"), m_base(std::move(base))
{
}

LyricsClient::~LyricsClient() = default;

void LyricsClient::fetch(const QString& title, const QString& artist, double duration,
                         std::function<void(SyncedLyricsResult)> done)
{
    const QUrl url = lyricsRequestUrl(m_base, title, artist, duration);
    if (url.isEmpty()) {
        done({});
        return;
    }
    // The answer may start the next lookup from inside the call it ends:
    // the old call goes once control is back in the event loop.
    if (m_call) {
        m_call->cancel();
        QTimer::singleShot(0, [old = std::shared_ptr<HttpCall>(std::move(m_call))] {});
    }
    HttpRequest request;
    request.url = url;
    request.headers = {{"User-Agent", m_userAgent}};
    request.timeoutMs = timeoutMs;
    request.maxBodyBytes = 4 * 1024 * 1024;
    m_call = m_http.send(request, [done = std::move(done), title, artist, duration](HttpResult result) {
        const auto* reply = std::get_if<HttpReply>(&result);
        if (!reply || reply->status != 200) {
            done({});
            return;
        }
        done(decodeLyricsReply(std::string_view(reply->body.constData(), std::size_t(reply->body.size())), title,
                               artist, duration));
    });
}

} // namespace tarvio
