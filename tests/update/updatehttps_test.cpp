#include "features/ai/assistant/apikeystore.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "tests/update/releasefixture.h"
#include "update/appupdates.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;
using test::FakeHttpServer;

namespace {

const QByteArray archive("the new release, packed over TLS");
const QString unavailable = QStringLiteral("The update server is unavailable. Try again later.");

// The updater against a TLS server on 127.0.0.1 through the real transport,
// which trusts only the test's own authority.
struct HttpsRig {
    // The fake keyring, unless the test brings the real one.
    explicit HttpsRig(SecretStore* keyring = nullptr) : store(keyring ? *keyring : secrets) {}
    test::TempFolder home;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeSecretStore secrets;
    SecretStore& store;
    APIKeyStore keys{store};
    FakeHttpServer server;
    std::unique_ptr<QtHttpTransport> http;
    QStringList prepared;
    std::unique_ptr<AppUpdates> updates;

    bool start()
    {
        const auto tls = test::TestTls::make(home.path());
        if (!tls || !server.listenTls(tls->server))
            return false;
        http = std::make_unique<QtHttpTransport>(tls->caPem);
        // Offers first, so each download is the test's own step.
        defaults.setBool(QString::fromLatin1(AppUpdates::downloadsKey), false);
        defaults.setString(QString::fromLatin1(AppUpdates::feedKey), server.url(QStringLiteral("/linux/update.json")).toString());
        AppUpdates::Platform p;
        p.http = http.get();
        p.keys = &keys;
        p.runningVersion = QStringLiteral("2.4.0");
        p.defaultFeedURL = QStringLiteral("https://releases.example.org/linux/update.json");
        p.cacheDirectory = home.file(QStringLiteral("Updates"));
        p.systemVersion = [] { return QStringLiteral("2.36"); };
        p.checkSignature = [](const QString& path) {
            QFile sig(path + QStringLiteral(".sig"));
            return sig.open(QIODevice::ReadOnly) && sig.readAll() == "good";
        };
        p.installer.prepare = [this](const QString& path, const TarvioRelease&) -> std::variant<QString, QString> {
            prepared << path;
            return std::variant<QString, QString>(std::in_place_index<1>, QStringLiteral("stop here"));
        };
        p.installer.discard = [](const QString&) {};
        p.installer.terminate = [] {};
        updates = std::make_unique<AppUpdates>(clock, defaults, island, std::move(p));
        return true;
    }
    void serveFeed(const QByteArray& feed)
    {
        server.setResponse(QStringLiteral("/linux/update.json"), {200, {}, feed});
    }
    void checkAndWait(bool manual = true)
    {
        updates->check(manual);
        TARVIO_ASSERT_SOON(!updates->busy(), 10000);
    }
};

QByteArray feedFor(const QString& version) { return test::releaseOf(archive, version, QStringLiteral("2.0")).toJson(); }

} // namespace

TEST(UpdatesOverHttps, FeedStatusesSizeLimitAndRedirects)
{
    struct Case {
        FakeHttpServer::Response response;
        QString status;
    };
    const QString access = QStringLiteral("The release server requires access. Add a read-only token in Update server settings.");
    const Case cases[] = {
        {{200, {}, feedFor(QStringLiteral("2.4"))}, QStringLiteral("Tarvio is up to date")},
        {{200, {}, feedFor(QStringLiteral("2.5"))}, QStringLiteral("Update available")},
        {{404, {}, {}}, unavailable},
        {{500, {}, {}}, unavailable},
        {{401, {}, {}}, access},
        // A redirect is refused, never followed.
        {{302, {{"Location", "/elsewhere.json"}}, {}}, access},
        {{200, {}, QByteArray(AppUpdates::feedLimit + 1, ' ')}, unavailable},
    };
    HttpsRig rig;
    ASSERT_TRUE(rig.start()) << "no TLS test server";
    rig.server.setResponse(QStringLiteral("/elsewhere.json"), {200, {}, feedFor(QStringLiteral("2.9"))});
    for (const Case& c : cases) {
        rig.server.clearRequests();
        rig.server.setResponse(QStringLiteral("/linux/update.json"), c.response);
        rig.checkAndWait();
        EXPECT_EQ(rig.updates->status(), c.status) << c.response.status;
        ASSERT_EQ(rig.server.requests().size(), 1) << c.response.status;
        EXPECT_EQ(rig.server.requests()[0].path(), QStringLiteral("/linux/update.json"));
    }

    // A server whose certificate the transport does not trust is no server.
    FakeHttpServer stranger;
    test::TempFolder otherFolder;
    const auto strangerTls = test::TestTls::make(otherFolder.path());
    ASSERT_TRUE(strangerTls && stranger.listenTls(strangerTls->server));
    stranger.setResponse(QStringLiteral("/linux/update.json"), {200, {}, feedFor(QStringLiteral("2.5"))});
    rig.defaults.setString(QString::fromLatin1(AppUpdates::feedKey), stranger.url(QStringLiteral("/linux/update.json")).toString());
    rig.checkAndWait();
    // The platform's own text of the TLS failure.
    EXPECT_TRUE(rig.updates->status().contains(QStringLiteral("SSL"))) << rig.updates->status().toStdString();
    EXPECT_TRUE(stranger.requests().isEmpty());
}

TEST(UpdatesOverHttps, TheTokenGoesOnlyToItsHostAndDownloadsCancelAndLater)
{
    HttpsRig rig;
    ASSERT_TRUE(rig.start()) << "no TLS test server";
    rig.serveFeed(feedFor(QStringLiteral("2.5")));
    rig.server.setResponse(QStringLiteral("/linux/Tarvio-2.5.tar.gz"), {200, {}, archive});
    rig.server.setResponse(QStringLiteral("/linux/Tarvio-2.5.tar.gz.sig"), {200, {}, "good"});

    // A token kept for another host is never sent.
    rig.secrets.items.insert({QString::fromLatin1(APIKeyStore::service), AppUpdates::tokenAccount(QStringLiteral("localhost"))},
                             "not-for-you");
    rig.checkAndWait(false);
    ASSERT_EQ(rig.server.requests().size(), 1);
    EXPECT_FALSE(rig.server.requests()[0].headers.contains("private-token"));
    EXPECT_EQ(rig.server.requests()[0].headers.value("accept"), "application/json");

    // "Later" keeps the version from being offered by the next automatic check.
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 5000);
    rig.island.banners[0].secondaryAction();
    rig.checkAndWait(false);
    QTest::qWait(300);
    EXPECT_EQ(rig.island.banners.size(), 1);

    // Its own host's token goes with the feed, the archive and the signature.
    rig.secrets.items.insert({QString::fromLatin1(APIKeyStore::service), AppUpdates::tokenAccount(QStringLiteral("127.0.0.1"))},
                             "t0ken");
    rig.server.clearRequests();
    rig.checkAndWait(true);
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 2, 5000);
    rig.island.banners.last().primaryAction();
    TARVIO_ASSERT_SOON(rig.prepared.size() == 1, 10000);
    QStringList paths;
    for (const auto& r : rig.server.requests()) {
        paths << r.path();
        EXPECT_EQ(r.headers.value("private-token"), "t0ken") << r.path().toStdString();
    }
    EXPECT_EQ(paths, (QStringList{"/linux/update.json", "/linux/Tarvio-2.5.tar.gz", "/linux/Tarvio-2.5.tar.gz.sig"}));
    QFile stored(rig.prepared[0]);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), archive);
    TARVIO_ASSERT_SOON(!rig.updates->busy(), 10000);
    EXPECT_EQ(rig.updates->status(), QStringLiteral("stop here"));
}

TEST(UpdatesOverHttps, CancellingADownloadStoresNothing)
{
    HttpsRig rig;
    ASSERT_TRUE(rig.start()) << "no TLS test server";
    rig.serveFeed(feedFor(QStringLiteral("2.5")));
    // The archive answers late, so the cancel lands while it is on its way.
    rig.server.setResponse(QStringLiteral("/linux/Tarvio-2.5.tar.gz"), {200, {}, archive, 1500});
    rig.checkAndWait(true);
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 5000);
    rig.island.banners[0].primaryAction();
    TARVIO_ASSERT_SOON(rig.server.requests().size() == 2, 10000);
    EXPECT_TRUE(rig.updates->busy());
    rig.island.banners.last().secondaryAction();
    EXPECT_FALSE(rig.updates->busy());
    QTest::qWait(2000);
    EXPECT_TRUE(rig.prepared.isEmpty());
    EXPECT_EQ(rig.server.requests().size(), 2);
    EXPECT_TRUE(QDir(rig.home.file(QStringLiteral("Updates"))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(rig.updates->status().isEmpty());
}

// Under tests/platform/with-keyring: a token an earlier version kept in the
// real keyring goes with the feed request and is copied to our service.
TEST(UpdatesOverHttps, AnEarlierVersionsTokenInTheKeyringIsSentAndCopiedOver)
{
    if (qEnvironmentVariable("TARVIO_KEYRING") != QLatin1String("1"))
        GTEST_SKIP() << "no Secret Service of the test's own";
    KeyringSecretStore keyring;
    HttpsRig rig(&keyring);
    ASSERT_TRUE(rig.start()) << "no TLS test server";
    rig.serveFeed(feedFor(QStringLiteral("2.4")));
    const QString account = AppUpdates::tokenAccount(QStringLiteral("127.0.0.1"));
    const auto read = [&](const char* service) {
        std::optional<std::optional<QByteArray>> got;
        keyring.read(QString::fromLatin1(service), account, [&](std::optional<QByteArray> v) { got = v; });
        [&] { TARVIO_ASSERT_SOON(got.has_value(), 10000); }();
        return got.value_or(std::nullopt);
    };
    std::optional<std::optional<QString>> written;
    keyring.write(QString::fromLatin1(APIKeyStore::legacyService), account, "0ld-t0ken",
                  [&](std::optional<QString> e) { written = e; });
    TARVIO_ASSERT_SOON(written.has_value(), 10000);
    ASSERT_EQ(*written, std::nullopt);
    ASSERT_EQ(read(APIKeyStore::service), std::nullopt);

    rig.checkAndWait(true);
    ASSERT_EQ(rig.server.requests().size(), 1);
    EXPECT_EQ(rig.server.requests()[0].headers.value("private-token"), "0ld-t0ken");
    EXPECT_EQ(rig.updates->status(), QStringLiteral("Tarvio is up to date"));
    EXPECT_EQ(read(APIKeyStore::service), QByteArray("0ld-t0ken"));
}
