#pragma once

// Synchronized lyrics from the public LRCLIB service.
#include "features/media/mediaremoteservice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <string_view>

namespace tarvio {

class HttpCall;
class HttpTransport;

// LRC text to lines sorted by time, keeping the order of equal times.
QList<TimedLyricLine> parseLrc(const QString& text);

// Folded for comparing titles: no case, no accents, letters and digits only.
QString lyricsMatchKey(const QString& text);

// The lookup's address; empty when none can be formed.
QUrl lyricsRequestUrl(const QUrl& base, const QString& title, const QString& artist, double duration);

// The reply's body when it is the requested track; the empty result
// otherwise.
SyncedLyricsResult decodeLyricsReply(std::string_view body, const QString& title, const QString& artist,
                                     double duration);

class LyricsClient final : public SyncedLyrics {
public:
    static constexpr auto defaultBase = "https://lrclib.net";
    static constexpr int timeoutMs = 7000;

    LyricsClient(HttpTransport& http, QString version, QUrl base = QUrl(QString::fromLatin1(defaultBase)));
    ~LyricsClient() override;

    void fetch(const QString& title, const QString& artist, double duration,
               std::function<void(SyncedLyricsResult)> done) override;

private:
    HttpTransport& m_http;
    QByteArray m_userAgent;
    QUrl m_base;
    // The lookup in flight; a newer one replaces it.
    std::unique_ptr<HttpCall> m_call;
};

} // namespace tarvio
