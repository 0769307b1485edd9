// The cloud recognizer: the host check, the signature and its form, the
// request's size limits, every reply it can get, and the credentials in
// the keyring (the earlier service's copy included).
#include "features/ai/assistant/apikeystore.h"
#include "features/media/recognition/acrcloudrecognizer.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"

#include <QMessageAuthenticationCode>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::acrcloud;

namespace {

// Songs and failures of the service compare; a transport failure is one.
bool same(const Outcome& a, const Outcome& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* song = std::get_if<std::optional<RecognizedSong>>(&a))
        return *song == std::get<std::optional<RecognizedSong>>(b);
    if (const auto* f = std::get_if<Failure>(&a))
        return *f == std::get<Failure>(b);
    return true;
}

TEST(AcrCloudTest, HostsAreTrimmedLowerCaseAndOnTheServiceDomain)
{
    EXPECT_EQ(validatedHost(QStringLiteral("  Identify-EU-West-1.ACRCloud.com \n")),
              QStringLiteral("identify-eu-west-1.acrcloud.com"));
    for (const char* bad : {"https://identify.acrcloud.com", "identify.acrcloud.com/v1", "identify.acrcloud.com:443",
                            "my_host.acrcloud.com", "identify.example.com", "-x.acrcloud.com", ".x.acrcloud.com",
                            "acrcloud.com", "x.acrcloud.com.evil.org", "", "x y.acrcloud.com"})
        EXPECT_EQ(validatedHost(QLatin1String(bad)), std::nullopt) << bad;
}

TEST(AcrCloudTest, SignatureCoversTheSixLinesKeyedWithTheSecret)
{
    EXPECT_EQ(stringToSign(QStringLiteral("K"), QStringLiteral("1700000000")),
              QByteArray("POST\n/v1/identify\nK\naudio\n1\n1700000000"));
    const QByteArray expected = QMessageAuthenticationCode::hash("POST\n/v1/identify\nK\naudio\n1\n1700000000",
                                                                 "S", QCryptographicHash::Sha1)
                                    .toBase64();
    EXPECT_EQ(signature(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1700000000")),
              QString::fromLatin1(expected));
}

TEST(AcrCloudTest, TheRequestCarriesTheFieldsInOrderThenTheSample)
{
    const Credentials c{QStringLiteral("identify.acrcloud.com"), QStringLiteral("key"), QStringLiteral("secret")};
    const auto built = identifyRequest(QByteArray("RIFFdata"), c, 1700000000, QStringLiteral("Tarvio-B"));
    ASSERT_TRUE(std::holds_alternative<HttpRequest>(built));
    const HttpRequest& r = std::get<HttpRequest>(built);
    EXPECT_EQ(r.url, QUrl(QStringLiteral("https://identify.acrcloud.com/v1/identify")));
    EXPECT_EQ(r.method, QByteArray("POST"));
    EXPECT_EQ(r.timeoutMs, 25000);
    ASSERT_EQ(r.headers.size(), 1u);
    EXPECT_EQ(r.headers[0].second, QByteArray("multipart/form-data; boundary=Tarvio-B"));
    const QByteArray sig = signature(c.secret, c.key, QStringLiteral("1700000000")).toLatin1();
    const auto field = [](const char* name, const QByteArray& value) {
        return QByteArray("--Tarvio-B\r\nContent-Disposition: form-data; name=\"") + name + "\"\r\n\r\n" + value + "\r\n";
    };
    const QByteArray expected = field("access_key", "key") + field("data_type", "audio") + field("sample_bytes", "8") +
                                field("signature", sig) + field("signature_version", "1") +
                                field("timestamp", "1700000000") +
                                "--Tarvio-B\r\nContent-Disposition: form-data; name=\"sample\"; "
                                "filename=\"sample.wav\"\r\nContent-Type: audio/wav\r\n\r\nRIFFdata"
                                "\r\n--Tarvio-B--\r\n";
    EXPECT_EQ(r.body, expected);

    EXPECT_EQ(std::get<Failure>(identifyRequest({}, c, 1, QStringLiteral("b"))), Failure::sample);
    EXPECT_EQ(std::get<Failure>(identifyRequest(QByteArray(5'000'000, 'x'), c, 1, QStringLiteral("b"))),
              Failure::sample);
    EXPECT_TRUE(std::holds_alternative<HttpRequest>(identifyRequest(QByteArray(4'999'999, 'x'), c, 1, QStringLiteral("b"))));
    Credentials badHost = c;
    badHost.host = QStringLiteral("identify.example.com");
    EXPECT_EQ(std::get<Failure>(identifyRequest(QByteArray("x"), badHost, 1, QStringLiteral("b"))), Failure::invalidHost);
}

TEST(AcrCloudTest, RepliesBecomeASongNoMatchOrAFailure)
{
    const RecognizedSong first{QStringLiteral("One"), QStringLiteral("A, B"), std::nullopt,
                               QUrl(QStringLiteral("https://open.spotify.com/track/abc"))};
    const struct {
        int status;
        const char* body;
        Outcome outcome;
    } cases[] = {
        {200,
         R"({"status":{"code":0},"metadata":{"music":[{"title":"One","artists":[{"name":"A"},{"name":"B"}],
            "external_metadata":{"spotify":{"track":{"id":"abc"}}}},{"title":"Two"}]}})",
         std::optional<RecognizedSong>{first}},
        {200, R"({"status":{"code":0},"metadata":{"music":[{"title":"Solo"}]}})",
         std::optional<RecognizedSong>{RecognizedSong{QStringLiteral("Solo"), QString(), std::nullopt, std::nullopt}}},
        {200, R"({"status":{"code":1001}})", std::optional<RecognizedSong>{}},
        {200, R"({"status":{"code":0},"metadata":{"music":[]}})", std::optional<RecognizedSong>{}},
        {200, R"({"status":{"code":0},"metadata":{"music":[{"title":""}]}})", std::optional<RecognizedSong>{}},
        {200, R"({"status":{"code":3001}})", Failure::server},
        {500, R"({"status":{"code":0}})", Failure::server},
        {302, "", Failure::server},
        {200, R"({"metadata":{}})", Failure::unreadableResponse},
        {200, R"({"status":{"code":"0"}})", Failure::unreadableResponse},
        {200, R"({"status":{"code":0},"metadata":{"music":[{"artists":[]}]}})", Failure::unreadableResponse},
        {200, R"({"status":{"code":0},"metadata":{"music":[{"title":"x","artists":[{}]}]}})", Failure::unreadableResponse},
        {200, R"({"status":{"code":0},"metadata":{"music":[{"title":"x","external_metadata":{"spotify":{"track":{}}}}]}})",
         Failure::unreadableResponse},
        {200, "not json", Failure::unreadableResponse},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(readReply(HttpReply{c.status, QByteArray(c.body), {}}), c.outcome)) << c.body;
    const HttpFailure timedOut{HttpFailure::Kind::TimedOut, QStringLiteral("timed out")};
    EXPECT_TRUE(std::holds_alternative<HttpFailure>(readReply(timedOut)));
}

class AcrCloudStoreTest : public testing::Test {
protected:
    MemoryDefaults defaults;
    FakeSecretStore secrets;
    APIKeyStore keys{secrets};
    FakeHttpTransport http;
    ACRCloudRecognizer recognizer{defaults, keys, http};

    std::optional<Credentials> read()
    {
        std::optional<Credentials> out;
        recognizer.credentials([&](std::optional<Credentials> c) { out = c; });
        return out;
    }
    std::optional<QString> save(const char* host, const char* key, const char* secret)
    {
        std::optional<QString> error = QStringLiteral("not answered");
        recognizer.save(QLatin1String(host), QLatin1String(key), QLatin1String(secret),
                        [&](std::optional<QString> e) { error = e; });
        return error;
    }
};

TEST_F(AcrCloudStoreTest, SaveValidatesThenStoresSecretsBeforeTheHost)
{
    EXPECT_EQ(save("identify.example.com", "k", "s"), QStringLiteral("Use your HTTPS ACRCloud project host."));
    EXPECT_EQ(save("identify.acrcloud.com", "", "s"), QStringLiteral("Configure ACRCloud in Music settings."));
    EXPECT_EQ(secrets.writes, 0);
    EXPECT_FALSE(defaults.stringValue(QLatin1String(hostKey)));

    EXPECT_EQ(save(" Identify.ACRCloud.com ", " k ", "s"), std::nullopt);
    EXPECT_EQ(read(), (Credentials{QStringLiteral("identify.acrcloud.com"), QStringLiteral(" k "), QStringLiteral("s")}))
        << "the key is kept as typed";

    // A keyring that refuses keeps the old key and the old host.
    secrets.writeError = QStringLiteral("locked");
    EXPECT_EQ(save("other.acrcloud.com", "k2", "s2"), QStringLiteral("locked"));
    EXPECT_EQ(read()->host, QStringLiteral("identify.acrcloud.com"));
    EXPECT_EQ(read()->key, QStringLiteral(" k "));
}

TEST_F(AcrCloudStoreTest, CredentialsFromTheEarlierServiceAreCopiedOver)
{
    defaults.setString(QLatin1String(hostKey), QStringLiteral("identify.acrcloud.com"));
    EXPECT_EQ(read(), std::nullopt);
    const QString legacy = QLatin1String(APIKeyStore::legacyService);
    secrets.items.insert({legacy, QLatin1String(keyAccount)}, "old-key");
    secrets.items.insert({legacy, QLatin1String(secretAccount)}, "old-secret");
    EXPECT_EQ(read(), (Credentials{QStringLiteral("identify.acrcloud.com"), QStringLiteral("old-key"),
                                   QStringLiteral("old-secret")}));
    EXPECT_EQ(secrets.items.value({QLatin1String(APIKeyStore::service), QLatin1String(keyAccount)}), "old-key");
}

TEST_F(AcrCloudStoreTest, IdentifyFailsBeforeTheNetworkOrReadsTheAnswer)
{
    const Credentials c{QStringLiteral("identify.acrcloud.com"), QStringLiteral("k"), QStringLiteral("s")};
    std::optional<Outcome> outcome;
    EXPECT_EQ(recognizer.identify({}, c, [&](Outcome o) { outcome = o; }), nullptr);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(same(*outcome, Failure::sample));
    EXPECT_TRUE(http.calls.empty());

    recognizer.now = [] { return qint64(1700000000); };
    auto call = recognizer.identify(QByteArray("RIFF"), c, [&](Outcome o) { outcome = o; });
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_TRUE(http.calls[0]->request.headers[0].second.startsWith("multipart/form-data; boundary=Tarvio-"));
    http.reply(200, R"({"status":{"code":1001}})");
    EXPECT_TRUE(same(*outcome, std::optional<RecognizedSong>{}));
}

} // namespace
