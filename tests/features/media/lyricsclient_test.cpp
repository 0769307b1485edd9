#include "features/media/lyricsclient.h"
#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvio;

namespace {

QList<TimedLyricLine> lines(std::initializer_list<std::pair<double, const char*>> items)
{
    QList<TimedLyricLine> out;
    for (const auto& [t, text] : items)
        out.append({t, QString::fromUtf8(text)});
    return out;
}

} // namespace

TEST(Lrc, ParsesTimeTags)
{
    const struct {
        const char* text;
        QList<TimedLyricLine> want;
    } cases[] = {
        {"[01:02.5]Hello", lines({{62.5, "Hello"}})},
        {"[01:02:50]Hello", lines({{62.5, "Hello"}})},
        {"[00:01.05]x", lines({{1.05, "x"}})},
        {"[1:02]Hi", lines({{62, "Hi"}})},
        {"[01:2]Hi", {}},
        {"[01:60]Hi", {}},
        {"[999:59.999]End", lines({{59999.999, "End"}})},
        {"[00:10.00]", {}},
        {"[00:10.00]   ", {}},
        {"[00:10.00][00:20.00]Chorus", lines({{10, "[00:20.00]Chorus"}})},
        {"Intro [00:05.00] words", lines({{5, "words"}})},
        {"[ar:Someone]\n[ti:Song]", {}},
        {"[00:20.00]B\r\n[00:10.00]A\u2028[00:10.00]C", lines({{10, "A"}, {10, "C"}, {20, "B"}})},
    };
    for (const auto& c : cases) {
        const auto got = parseLrc(QString::fromUtf8(c.text));
        ASSERT_EQ(got.size(), c.want.size()) << c.text;
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].time, c.want[i].time, 1e-9) << c.text;
            EXPECT_EQ(got[i].text, c.want[i].text) << c.text;
        }
    }
}

TEST(LyricsReply, AcceptsOnlyTheSameTrack)
{
    const auto reply = [](const char* track, const char* artist, const char* extra = "") {
        return std::string(R"({"trackName":")") + track + R"(","artistName":")" + artist
            + R"(","syncedLyrics":"[00:01.00]La","plainLyrics":"La")" + extra + "}";
    };
    const struct {
        std::string body;
        const char* title;
        double duration;
        bool accepted;
    } cases[] = {
        {reply("dont stop!", "Band"), "Don't Stop", 215, true},
        {reply("Cafe", "Band"), "Caf\u00e9", 215, true},
        {reply("Song (Live)", "Band"), "Song", 215, false},
        {reply("Song", "Other"), "Song", 215, false},
        {reply("Song", "Band", R"(,"duration":219)"), "Song", 215, true},
        {reply("Song", "Band", R"(,"duration":219.5)"), "Song", 215, false},
        {reply("Song", "Band", R"(,"duration":400)"), "Song", 0, true},
        {reply("Song", "Band", R"(,"duration":400)"), "Song", std::nan(""), true},
        {reply("Song", "Band", R"(,"duration":"215")"), "Song", 215, false},
        {R"({"trackName":"Song","artistName":"Band","syncedLyrics":5})", "Song", 215, false},
        {"[]", "Song", 215, false},
        {"not json", "Song", 215, false},
    };
    for (const auto& c : cases) {
        const auto r = decodeLyricsReply(c.body, QString::fromUtf8(c.title), QStringLiteral("Band"), c.duration);
        EXPECT_EQ(!r.lines.isEmpty(), c.accepted) << c.body;
        EXPECT_EQ(r.plain.has_value(), c.accepted) << c.body;
    }
    const auto plainOnly = decodeLyricsReply(R"({"trackName":"Song","artistName":"Band","plainLyrics":"Words"})",
                                             QStringLiteral("Song"), QStringLiteral("Band"), 0);
    EXPECT_TRUE(plainOnly.lines.isEmpty());
    EXPECT_EQ(plainOnly.plain, QStringLiteral("Words"));
}

TEST(LyricsRequest, EncodesEveryValue)
{
    const QUrl base(QStringLiteral("https://lyrics.example"));
    const QUrl url = lyricsRequestUrl(base, QStringLiteral("A+B & C"), QStringLiteral("D=E/F"), 215.5);
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://lyrics.example/api/get?track_name=A%2BB%20%26%20C&artist_name=D%3DE%2FF&duration=216"));
    for (const double unknown : {0.0, -1.0, std::nan(""), double(INFINITY), 1e300})
        EXPECT_FALSE(lyricsRequestUrl(base, QStringLiteral("T"), QStringLiteral("A"), unknown).toString().contains(QStringLiteral("duration")))
            << unknown;
}

TEST(LyricsClientTest, AsksTheServiceAndReadsItsReply)
{
    test::FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    QtHttpTransport http;
    QUrl base = server.url();
    base.setPath(QString());
    LyricsClient client(http, QStringLiteral("1.2"), base);

    const auto fetch = [&](const QString& title) {
        std::optional<SyncedLyricsResult> got;
        client.fetch(title, QStringLiteral("Band"), 200, [&](SyncedLyricsResult r) { got = std::move(r); });
        QDeadlineTimer deadline(5000);
        while (!got && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return got;
    };

    server.setResponse(QStringLiteral("/api/get"),
                       {200, {}, R"({"trackName":"Song","artistName":"Band","syncedLyrics":"[00:01.00]La"})"});
    const auto ok = fetch(QStringLiteral("Song"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->lines, lines({{1, "La"}}));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, "/api/get?track_name=Song&artist_name=Band&duration=200");
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Tarvio/1.2 (macOS; synced lyrics)");

    for (const int status : {404, 500, 302}) {
        server.setResponse(QStringLiteral("/api/get"),
                           {status, {{"Location", server.url(QStringLiteral("/elsewhere")).toEncoded()}},
                            R"({"trackName":"Song","artistName":"Band","syncedLyrics":"[00:01.00]La"})"});
        const auto failed = fetch(QStringLiteral("Song"));
        ASSERT_TRUE(failed) << status;
        EXPECT_EQ(*failed, SyncedLyricsResult{}) << status;
    }
    for (const auto& r : server.requests())
        EXPECT_NE(r.path(), QStringLiteral("/elsewhere")) << "a redirect is never followed";
}
