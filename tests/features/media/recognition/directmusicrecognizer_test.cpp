// The built-in identification: the request's address, headers and body,
// every reply shape, and the recording's samples.
#include "features/media/recognition/directmusicrecognizer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::directrecognizer;

namespace {

AudioFingerprint onePeak(std::int64_t samples = 144'000)
{
    AudioFingerprint f;
    f.sampleCount = samples;
    f.bands[1] = {{3, 7000, 8000}};
    return f;
}

QByteArray wavOf(int rate, int channels, int bits, std::size_t frames)
{
    const auto u32 = [](QByteArray& b, std::uint32_t v) { for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i))); };
    const auto u16 = [](QByteArray& b, std::uint16_t v) { b.append(char(v)); b.append(char(v >> 8)); };
    const std::uint32_t data = std::uint32_t(frames * std::size_t(channels * bits / 8));
    QByteArray b("RIFF");
    u32(b, 36 + data);
    b += "WAVEfmt ";
    u32(b, 16);
    u16(b, 1);
    u16(b, std::uint16_t(channels));
    u32(b, std::uint32_t(rate));
    u32(b, std::uint32_t(rate * channels * bits / 8));
    u16(b, std::uint16_t(channels * bits / 8));
    u16(b, std::uint16_t(bits));
    b += "data";
    u32(b, data);
    for (std::size_t i = 0; i < frames; ++i)
        u16(b, std::uint16_t(std::int16_t(i % 200) - 100));
    return b;
}

TEST(DirectRecognizerTest, RequestCarriesTheSignatureAsADataAddress)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    const auto built = request(onePeak(), date, QStringLiteral("Europe/Berlin"), QStringLiteral("1.2"),
                               QStringLiteral("http://127.0.0.1:9"));
    ASSERT_TRUE(std::holds_alternative<HttpRequest>(built));
    const HttpRequest& r = std::get<HttpRequest>(built);
    static const QRegularExpression path(QStringLiteral(
        "^/discovery/v5/en-US/GB/web/-/tag/[0-9A-F-]{36}/[0-9A-F-]{36}$"));
    EXPECT_TRUE(path.match(r.url.path()).hasMatch()) << r.url.path().toStdString();
    EXPECT_EQ(r.url.query(), QStringLiteral("sync=true&webv3=true&sampling=true&shazamapiversion=v3"));
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.timeoutMs, 15000);
    const auto header = [&](const char* name) {
        for (const auto& [k, v] : r.headers)
            if (k == name)
                return v;
        return QByteArray();
    };
    EXPECT_EQ(header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(header("Accept"), QByteArray("application/json"));
    EXPECT_EQ(header("User-Agent"), QByteArray("Tarvio/1.2 (Linux)"));
    const QJsonObject body = QJsonDocument::fromJson(r.body).object();
    EXPECT_EQ(body.value(QLatin1String("timezone")).toString(), QStringLiteral("Europe/Berlin"));
    EXPECT_EQ(body.value(QLatin1String("timestamp")).toInteger(), 1'700'000'000'123);
    EXPECT_TRUE(body.value(QLatin1String("context")).toObject().isEmpty());
    const QJsonObject sig = body.value(QLatin1String("signature")).toObject();
    EXPECT_EQ(sig.value(QLatin1String("samplems")).toInteger(), 9000);
    EXPECT_EQ(sig.value(QLatin1String("uri")).toString(),
              QStringLiteral("data:audio/vnd.shazam.sig;base64,") + QString::fromLatin1(onePeak().encoded().toBase64()));

    const auto again = request(onePeak(), date, QStringLiteral("UTC"), {}, QStringLiteral("http://127.0.0.1:9"));
    EXPECT_NE(std::get<HttpRequest>(again).url, r.url) << "fresh identifiers each time";
    EXPECT_TRUE(std::get<HttpRequest>(again).headers[2].second.startsWith("Tarvio/dev"));
    EXPECT_EQ(std::get<Failure>(request(AudioFingerprint{}, date, {}, {})), Failure::sample) << "silence sends nothing";
}

TEST(DirectRecognizerTest, RepliesBecomeAMatchNoMatchOrAFailure)
{
    const auto song = [](const char* body) { return std::get<std::optional<RecognizedSong>>(parse(body)); };
    const auto match = song(R"({"track":{"title":"T","subtitle":"A","url":"https://x.example/s",
                                 "images":{"coverart":"https://img.example/c.jpg","background":"https://b"}},"matches":[]})");
    ASSERT_TRUE(match);
    EXPECT_EQ(*match, (RecognizedSong{QStringLiteral("T"), QStringLiteral("A"), QUrl(QStringLiteral("https://img.example/c.jpg")),
                                      QUrl(QStringLiteral("https://x.example/s"))}));
    const auto plain = song(R"({"track":{"title":"T","url":"http://x.example/s","images":{"coverart":"not a url"}}})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->artist, QString());
    EXPECT_FALSE(plain->link) << "plain HTTP is no link";
    EXPECT_FALSE(plain->artwork);
    EXPECT_FALSE(song(R"({"matches":[]})"));
    EXPECT_FALSE(song(R"({"track":[],"matches":[1]})"));
    for (const char* bad : {"{}", R"({"track":{"title":""}})", R"({"track":{}})", "[]", "nonsense", R"({"matches":{}})"})
        EXPECT_TRUE(std::holds_alternative<Failure>(parse(bad))) << bad;

    EXPECT_EQ(std::get<Failure>(readReply(HttpReply{429, {}, {}})), Failure::unavailable);
    EXPECT_EQ(std::get<Failure>(readReply(HttpReply{500, {}, {}})), Failure::unavailable);
    EXPECT_EQ(failureText(Failure::unavailable), QStringLiteral("Music catalog unavailable. Check your connection and try again."));
}

TEST(DirectRecognizerTest, RecordingsGiveAtMostTwelveSecondsOfSamples)
{
    EXPECT_FALSE(wavSamples(wavOf(16000, 1, 16, 15'999))) << "under a second";
    const auto second = wavSamples(wavOf(16000, 1, 16, 16'000));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), 16'000u);
    EXPECT_EQ((*second)[1], -99);
    EXPECT_EQ(wavSamples(wavOf(16000, 1, 16, 320'000))->size(), 192'000u) << "twenty seconds give twelve";
    EXPECT_FALSE(wavSamples(wavOf(44100, 1, 16, 50'000)));
    EXPECT_FALSE(wavSamples(wavOf(16000, 2, 16, 20'000)));
    QByteArray cut = wavOf(16000, 1, 16, 30'000);
    cut.chop(10'000);
    ASSERT_TRUE(wavSamples(cut));
    EXPECT_EQ(wavSamples(cut)->size(), 25'000u) << "a file cut short gives what it holds";
    EXPECT_FALSE(wavSamples("RIFF....WAVEjunk"));
}

} // namespace
