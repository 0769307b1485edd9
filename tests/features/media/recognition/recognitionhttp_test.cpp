// Both identification clients over the real transport, against an HTTPS
// server on 127.0.0.1 that only this test trusts: what reaches the wire,
// how a match reads, and a redirect that is answered, never followed.
#include "features/ai/assistant/apikeystore.h"
#include "features/media/recognition/acrcloudrecognizer.h"
#include "features/media/recognition/directmusicrecognizer.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/tempfolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

template <class Outcome>
std::optional<Outcome> await(std::optional<Outcome>& out)
{
    QDeadlineTimer deadline(10000);
    while (!out && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return out;
}

// The ACRCloud host must be the service's own; the test's transport sends
// its requests on to the local server instead.
class ToLocalServer final : public HttpTransport {
public:
    ToLocalServer(HttpTransport& inner, quint16 port) : m_inner(inner), m_port(port) {}
    std::unique_ptr<HttpCall> send(const HttpRequest& request, std::function<void(HttpResult)> done) override
    {
        HttpRequest local = request;
        hosts.push_back(request.url.host());
        local.url.setHost(QStringLiteral("127.0.0.1"));
        local.url.setPort(m_port);
        return m_inner.send(local, std::move(done));
    }
    std::vector<QString> hosts;

private:
    HttpTransport& m_inner;
    quint16 m_port;
};

class RecognitionHttpTest : public testing::Test {
protected:
    void SetUp() override
    {
        tls = test::TestTls::make(folder.path());
        if (!tls)
            GTEST_SKIP() << "the openssl command could not make a test certificate";
        ASSERT_TRUE(server.listenTls(tls->server));
        http = std::make_unique<QtHttpTransport>(tls->caPem);
    }
    void replyEverywhere(int status, const QByteArray& body)
    {
        server.setHandler([=, this](const test::FakeHttpServer::Request&) {
            return test::FakeHttpServer::Response{
                status, {{"Location", server.url(QStringLiteral("/elsewhere")).toEncoded()}}, body};
        });
    }
    void expectNoRedirectFollowed()
    {
        for (const auto& r : server.requests())
            EXPECT_NE(r.path(), QStringLiteral("/elsewhere")) << "a redirect is never followed";
    }

    test::TempFolder folder;
    std::optional<test::TestTls> tls;
    test::FakeHttpServer server;
    std::unique_ptr<QtHttpTransport> http;
};

TEST_F(RecognitionHttpTest, AcrCloudSendsTheSignedFormAndReadsTheMatch)
{
    MemoryDefaults defaults;
    FakeSecretStore secrets;
    APIKeyStore keys(secrets);
    ToLocalServer local(*http, server.port());
    ACRCloudRecognizer recognizer(defaults, keys, local);
    recognizer.now = [] { return qint64(1700000000); };
    recognizer.boundary = [] { return QStringLiteral("Tarvio-test"); };
    const acrcloud::Credentials credentials{QStringLiteral("identify-eu-west-1.acrcloud.com"), QStringLiteral("key"),
                                            QStringLiteral("secret")};
    const QByteArray wav = QByteArray("RIFF") + QByteArray(2000, '\x01');

    replyEverywhere(200, R"({"status":{"code":0},"metadata":{"music":[{"title":"Harbour Lights",
                            "artists":[{"name":"The Quiet Tides"}]}]}})");
    std::optional<acrcloud::Outcome> outcome;
    auto call = recognizer.identify(wav, credentials, [&](acrcloud::Outcome o) { outcome = o; });
    ASSERT_TRUE(await(outcome));
    const auto* song = std::get_if<std::optional<RecognizedSong>>(&*outcome);
    ASSERT_TRUE(song && *song);
    EXPECT_EQ((*song)->title, QStringLiteral("Harbour Lights"));
    EXPECT_EQ((*song)->artist, QStringLiteral("The Quiet Tides"));

    ASSERT_EQ(server.requests().size(), 1);
    const auto& sent = server.requests()[0];
    EXPECT_EQ(local.hosts, std::vector<QString>{credentials.host});
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/v1/identify");
    EXPECT_EQ(sent.headers.value("content-type"), "multipart/form-data; boundary=Tarvio-test");
    EXPECT_EQ(sent.body, acrcloud::formBody(QStringLiteral("Tarvio-test"), credentials.key,
                                            acrcloud::signature(credentials.secret, credentials.key,
                                                                QStringLiteral("1700000000")),
                                            QStringLiteral("1700000000"), wav))
        << "the sample's bytes arrive whole";

    replyEverywhere(302, {});
    outcome.reset();
    call = recognizer.identify(wav, credentials, [&](acrcloud::Outcome o) { outcome = o; });
    ASSERT_TRUE(await(outcome));
    const auto* failure = std::get_if<acrcloud::Failure>(&*outcome);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, acrcloud::Failure::server);
    expectNoRedirectFollowed();
}

TEST_F(RecognitionHttpTest, DirectClientPostsTheSignatureAndReadsEachReply)
{
    AudioFingerprint fingerprint;
    fingerprint.sampleCount = 144'000;
    fingerprint.bands[1] = {{3, 7000, 8000}};
    const QString base = QStringLiteral("https://127.0.0.1:%1").arg(server.port());
    using directrecognizer::Failure;
    const struct {
        int status;
        const char* body;
        std::variant<QString, Failure> expected; // a title, or the failure
    } cases[] = {
        {200, R"({"track":{"title":"Harbour Lights","subtitle":"The Quiet Tides"}})", QStringLiteral("Harbour Lights")},
        {200, R"({"matches":[]})", QString()},
        {302, "", Failure::unavailable},
        {503, "", Failure::unavailable},
        {200, "<html>", Failure::response},
    };
    for (const auto& c : cases) {
        replyEverywhere(c.status, c.body);
        server.clearRequests();
        const auto built = directrecognizer::request(fingerprint, QDateTime::currentDateTimeUtc(), QStringLiteral("UTC"),
                                                     QStringLiteral("1.0"), base);
        ASSERT_TRUE(std::holds_alternative<HttpRequest>(built));
        std::optional<directrecognizer::Outcome> outcome;
        auto call = http->send(std::get<HttpRequest>(built),
                               [&](HttpResult r) { outcome = directrecognizer::readReply(r); });
        ASSERT_TRUE(await(outcome)) << c.status;
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_EQ(server.requests()[0].method, "POST");
        EXPECT_TRUE(server.requests()[0].target.startsWith("/discovery/v5/en-US/GB/web/-/tag/"));
        EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Tarvio/1.0 (Linux)");
        const QJsonObject body = QJsonDocument::fromJson(server.requests()[0].body).object();
        EXPECT_TRUE(body.value(QLatin1String("signature")).toObject().value(QLatin1String("uri")).toString().startsWith(
            QLatin1String("data:audio/vnd.shazam.sig;base64,")));
        if (const auto* title = std::get_if<QString>(&c.expected)) {
            const auto* song = std::get_if<std::optional<RecognizedSong>>(&*outcome);
            ASSERT_TRUE(song) << c.body;
            EXPECT_EQ(*song ? (*song)->title : QString(), *title) << c.body;
        } else {
            const auto* failure = std::get_if<Failure>(&*outcome);
            ASSERT_TRUE(failure) << c.status << c.body;
            EXPECT_EQ(*failure, std::get<Failure>(c.expected)) << c.status;
        }
    }
    expectNoRedirectFollowed();
}

} // namespace
