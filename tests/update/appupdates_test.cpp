#include "features/ai/assistant/apikeystore.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"
#include "tests/update/releasefixture.h"
#include "update/appupdates.h"
#include "update/updatesettingsrow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString feedAddress = QStringLiteral("https://releases.example.org/linux-x86_64/update.json");
const QByteArray releaseArchive("the new release, packed");

QByteArray feedFor(const QString& version, const QByteArray& bytes = releaseArchive)
{
    return test::releaseOf(bytes, version, QStringLiteral("2.0")).toJson();
}

struct Rig {
    test::TempFolder home;
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeHttpTransport http;
    FakeSecretStore secrets;
    APIKeyStore keys{secrets};
    QStringList prepared;
    QStringList finished;
    QStringList discarded;
    int terminations = 0;
    std::unique_ptr<AppUpdates> updates;

    explicit Rig(bool automaticDownloads = false)
    {
        defaults.setBool(QString::fromLatin1(AppUpdates::downloadsKey), automaticDownloads);
        AppUpdates::Platform p;
        p.http = &http;
        p.keys = &keys;
        p.runningVersion = QStringLiteral("2.4.0");
        p.defaultFeedURL = feedAddress;
        p.cacheDirectory = home.file(QStringLiteral("Updates"));
        p.systemVersion = [] { return QStringLiteral("2.36"); };
        p.checkSignature = [](const QString& path) {
            QFile sig(path + QStringLiteral(".sig"));
            return sig.open(QIODevice::ReadOnly) && sig.readAll() == "good";
        };
        p.installer.prepare = [this](const QString& path, const TarvioRelease&) -> std::variant<QString, QString> {
            prepared << path;
            return std::variant<QString, QString>(std::in_place_index<0>, QStringLiteral("/stage"));
        };
        p.installer.finish = [this](const QString& stage) -> std::optional<QString> {
            finished << stage;
            return std::nullopt;
        };
        p.installer.discard = [this](const QString& stage) { discarded << stage; };
        p.installer.terminate = [this] { ++terminations; };
        updates = std::make_unique<AppUpdates>(clock, defaults, island, std::move(p));
    }
    QStringList bannerTitles() const
    {
        QStringList titles;
        for (const auto& b : island.banners)
            titles << b.title;
        return titles;
    }
    std::size_t openCalls() const
    {
        std::size_t n = 0;
        for (const auto& c : http.calls)
            n += c->done && !c->cancelled;
        return n;
    }
};

} // namespace

TEST(AppUpdates, FeedAnswersBecomeStatusesAndOnlyManualChecksShowBanners)
{
    struct Case {
        int status;
        QByteArray body;
        QString statusText;
        bool warning;
    };
    const Case cases[] = {
        {302, {}, QStringLiteral("The release server requires access. Add a read-only token in Update server settings."), true},
        {401, {}, QStringLiteral("The release server requires access. Add a read-only token in Update server settings."), true},
        {404, {}, QStringLiteral("The update server is unavailable. Try again later."), true},
        {200, QByteArray(64'000, ' '), QStringLiteral("The update server is unavailable. Try again later."), true},
        {200, feedFor(QStringLiteral("2.4")), QStringLiteral("Tarvio is up to date"), false},
        {200, R"({"version":"2.5"})", {}, true}, // a decoder message
        {200, feedFor(QStringLiteral("2.5")).replace("2.0", "9.0"), QStringLiteral("This update requires a newer version of macOS."), true},
    };
    for (const Case& c : cases) {
        for (bool manual : {true, false}) {
            Rig rig;
            rig.updates->check(manual);
            EXPECT_TRUE(rig.updates->busy());
            ASSERT_TRUE(rig.http.reply(c.status, c.body));
            EXPECT_FALSE(rig.updates->busy());
            if (!c.statusText.isEmpty())
                EXPECT_EQ(rig.updates->status(), c.statusText) << c.status;
            else
                EXPECT_FALSE(rig.updates->status().isEmpty());
            EXPECT_FALSE(rig.updates->hasRelease());
            ASSERT_EQ(rig.island.banners.size(), manual ? 1 : 0) << c.status << " " << manual;
            if (manual) {
                EXPECT_EQ(rig.island.banners[0].isWarning, c.warning);
            }
        }
    }
}

TEST(AppUpdates, TheFeedRequestAndTheTokenGoOnlyToTheFeedHost)
{
    Rig rig;
    // Found under the earlier service only: used and moved.
    rig.secrets.items.insert({QString::fromLatin1(APIKeyStore::legacyService), QStringLiteral("updates:releases.example.org")}, "t0ken");
    rig.updates->check(true);
    ASSERT_EQ(rig.http.calls.size(), 1u);
    const HttpRequest& request = rig.http.calls[0]->request;
    EXPECT_EQ(request.url.toString(), feedAddress);
    EXPECT_EQ(request.timeoutMs, 20'000);
    const std::vector<std::pair<QByteArray, QByteArray>> headers{{"Accept", "application/json"}, {"PRIVATE-TOKEN", "t0ken"}};
    EXPECT_EQ(request.headers, headers);
    EXPECT_EQ(rig.secrets.items.value({QString::fromLatin1(APIKeyStore::service), QStringLiteral("updates:releases.example.org")}), "t0ken");

    // A token stored for another host is not sent; an unusable address fails at once.
    Rig other;
    other.secrets.items.insert({QString::fromLatin1(APIKeyStore::service), QStringLiteral("updates:elsewhere.example.org")}, "x");
    other.updates->check(false);
    ASSERT_EQ(other.http.calls.size(), 1u);
    EXPECT_EQ(other.http.calls[0]->request.headers.size(), 1u);
    for (const char* bad : {"http://releases.example.org/update.json", "https://u:p@releases.example.org/u.json", "nothing"}) {
        Rig refused;
        refused.defaults.setString(QString::fromLatin1(AppUpdates::feedKey), QString::fromLatin1(bad));
        refused.updates->check(true);
        EXPECT_TRUE(refused.http.calls.empty());
        EXPECT_EQ(refused.updates->status(), QStringLiteral("The update information is invalid."));
    }
}

TEST(AppUpdates, OfferLaterAndDeclinedVersions)
{
    Rig rig;
    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 2000);
    const IslandBanner offer = rig.island.banners[0];
    EXPECT_EQ(offer.title, QStringLiteral("Update available"));
    EXPECT_EQ(offer.detail, QStringLiteral("Version 2.5 is available"));
    EXPECT_TRUE(offer.isUpdate && offer.persistent);
    EXPECT_EQ(rig.updates->status(), QStringLiteral("Update available"));
    EXPECT_TRUE(rig.updates->lastChecked().isValid());
    EXPECT_EQ(rig.island.sounds.size(), 1);
    offer.secondaryAction(); // Later
    EXPECT_EQ(rig.updates->declinedVersion(), QStringLiteral("2.5"));

    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    QTest::qWait(50);
    EXPECT_EQ(rig.island.banners.size(), 1);
    EXPECT_TRUE(rig.updates->hasRelease());
    rig.updates->check(true);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 2, 2000);
    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.6")));
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 3, 2000);
    // Back to the running version: the release is forgotten.
    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.4")));
    EXPECT_FALSE(rig.updates->hasRelease());
}

TEST(AppUpdates, ScheduleCancelAndSupersededAnswers)
{
    Rig rig;
    rig.updates->start();
    rig.updates->start();
    rig.clock.advance(14);
    EXPECT_TRUE(rig.http.calls.empty());
    // A manual check during the first 15 seconds replaces the pending one.
    rig.updates->check(true);
    rig.clock.advance(2);
    EXPECT_EQ(rig.http.calls.size(), 1u);
    rig.updates->cancel();
    EXPECT_FALSE(rig.updates->busy());
    EXPECT_TRUE(rig.updates->status().isEmpty());
    rig.http.finish(HttpReply{200, feedFor(QStringLiteral("2.5")), {}});
    EXPECT_FALSE(rig.updates->hasRelease());
    EXPECT_TRUE(rig.island.banners.isEmpty());

    rig.clock.advance(AppUpdates::checkInterval);
    EXPECT_EQ(rig.http.calls.size(), 2u);
    rig.http.reply(200, feedFor(QStringLiteral("2.4")));
    rig.updates->setAutomaticChecks(false);
    rig.clock.advance(AppUpdates::checkInterval);
    EXPECT_EQ(rig.http.calls.size(), 2u);
    EXPECT_EQ(rig.defaults.boolValue(QString::fromLatin1(AppUpdates::checksKey)), false);
}

TEST(AppUpdates, BackgroundDownloadThenInstallWithoutFetchingAgain)
{
    Rig rig(true);
    rig.updates->check(true);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    // No offer yet: the archive is fetched first.
    TARVIO_ASSERT_SOON(rig.http.calls.size() == 2, 2000);
    EXPECT_TRUE(rig.island.banners.isEmpty());
    EXPECT_TRUE(rig.updates->backgroundDownload());
    EXPECT_EQ(rig.http.calls[1]->request.url.toString(),
              QStringLiteral("https://releases.example.org/linux-x86_64/Tarvio-2.5.tar.gz"));
    // "Update" while the background download runs does nothing.
    rig.updates->download(true);
    EXPECT_EQ(rig.http.calls.size(), 2u);
    rig.http.reply(200, releaseArchive);
    ASSERT_EQ(rig.http.calls.size(), 3u);
    EXPECT_EQ(rig.http.calls[2]->request.url.path(), QStringLiteral("/linux-x86_64/Tarvio-2.5.tar.gz.sig"));
    rig.http.reply(200, "good");
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 2000);
    EXPECT_EQ(rig.updates->status(), QStringLiteral("Update ready to install"));
    EXPECT_EQ(rig.island.banners[0].detail, QStringLiteral("Version 2.5 is ready to install"));
    EXPECT_TRUE(rig.updates->cache().verifiedFile(*rig.updates->release()));

    rig.island.banners[0].primaryAction();
    EXPECT_EQ(rig.http.calls.size(), 3u);
    TARVIO_ASSERT_SOON(rig.terminations == 1, 2000);
    EXPECT_EQ(rig.prepared, QStringList{rig.updates->cache().pathFor(*rig.updates->release())});
    EXPECT_EQ(rig.finished, QStringList{QStringLiteral("/stage")});
    EXPECT_EQ(rig.updates->status(), QStringLiteral("Installing update…"));
    EXPECT_EQ(rig.bannerTitles().last(), QStringLiteral("Downloading update…"));
}

TEST(AppUpdates, DamagedOrRefusedDownloadsLeaveNothingAndReportInTheForeground)
{
    struct Case {
        int status;
        QByteArray body;
        int signatureStatus; // 0: not asked for
        QByteArray signature;
        QString statusText;
    };
    const QString unverified = QStringLiteral("The downloaded update could not be verified.");
    const QString unsigned_ = QStringLiteral("The update signature does not match the installed Tarvio.");
    const QString unavailable = QStringLiteral("The update server is unavailable. Try again later.");
    const Case cases[] = {
        {200, QByteArray("the new release, packeD"), 200, "good", unverified},
        {200, releaseArchive, 200, "forged", unsigned_},
        {200, releaseArchive, 404, {}, unsigned_},
        {404, {}, 0, {}, unavailable},
        {302, {}, 0, {}, unavailable},
    };
    for (const Case& c : cases) {
        Rig rig;
        rig.updates->check(false);
        rig.http.reply(200, feedFor(QStringLiteral("2.5")));
        TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 2000);
        rig.island.banners[0].primaryAction();
        TARVIO_ASSERT_SOON(rig.http.calls.size() == 2, 2000);
        EXPECT_EQ(rig.http.calls[1]->request.maxBodyBytes, releaseArchive.size());
        rig.http.reply(c.status, c.body);
        if (c.signatureStatus) {
            ASSERT_TRUE(rig.http.reply(c.signatureStatus, c.signature));
        }
        TARVIO_ASSERT_SOON(!rig.updates->busy(), 2000);
        EXPECT_EQ(rig.updates->status(), c.statusText);
        EXPECT_EQ(rig.bannerTitles(), (QStringList{QStringLiteral("Update available"), QStringLiteral("Downloading update…"),
                                                   QStringLiteral("Updates")}));
        EXPECT_TRUE(QDir(rig.updates->cache().directory()).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(rig.prepared.isEmpty());
    }

    // Cancel on the progress banner: nothing stored, no failure banner.
    Rig rig;
    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 2000);
    rig.island.banners[0].primaryAction();
    TARVIO_ASSERT_SOON(rig.http.calls.size() == 2, 2000);
    rig.island.banners.last().secondaryAction();
    EXPECT_EQ(rig.openCalls(), 0u);
    EXPECT_FALSE(rig.updates->busy());
    EXPECT_TRUE(rig.updates->status().isEmpty());
    EXPECT_EQ(rig.island.banners.size(), 2);
}

TEST(AppUpdates, SwitchingAutomaticDownloads)
{
    Rig rig;
    rig.updates->check(false);
    rig.http.reply(200, feedFor(QStringLiteral("2.5")));
    TARVIO_ASSERT_SOON(rig.island.banners.size() == 1, 2000);
    rig.updates->setAutomaticDownloads(true);
    TARVIO_ASSERT_SOON(rig.http.calls.size() == 2, 2000);
    EXPECT_TRUE(rig.updates->backgroundDownload());
    rig.updates->setAutomaticDownloads(false);
    EXPECT_FALSE(rig.updates->busy());
    EXPECT_EQ(rig.openCalls(), 0u);
}

TEST(UpdateSettingsRow, SaveChecksTheAddressStoresTheTokenAndChecksAgain)
{
    Rig rig;
    UpdateSettingsRow row(*rig.updates, rig.defaults, &rig.keys, rig.island);
    EXPECT_EQ(row.initialFeed(), feedAddress);
    EXPECT_EQ(row.actionTitle(), QStringLiteral("Check now"));
    EXPECT_TRUE(row.checkDetail().isEmpty());
    const QString feedKey = QString::fromLatin1(AppUpdates::feedKey);
    for (const char* bad : {"http://releases.example.org/update.json", "https:///update.json",
                            "https://u:p@releases.example.org/update.json", "not an address"}) {
        row.save(QString::fromLatin1(bad), QStringLiteral("tok"));
        EXPECT_EQ(row.error(), QStringLiteral("The update information is invalid.")) << bad;
        EXPECT_FALSE(rig.defaults.contains(feedKey)) << bad;
        EXPECT_EQ(rig.secrets.writes, 0) << bad;
        EXPECT_TRUE(rig.http.calls.empty()) << bad;
    }
    QSignalSpy stored(&row, &UpdateSettingsRow::tokenStored);
    const QString mirror = QStringLiteral("https://mirror.example.org/feed/update.json");
    row.save(mirror, QStringLiteral("tok"));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(row.error().isEmpty());
    EXPECT_EQ(rig.defaults.stringValue(feedKey), mirror);
    EXPECT_EQ(rig.secrets.items.value({QString::fromLatin1(APIKeyStore::service), QStringLiteral("updates:mirror.example.org")}), "tok");
    ASSERT_EQ(rig.http.calls.size(), 1u);
    EXPECT_EQ(rig.http.calls[0]->request.url.toString(), mirror);
    EXPECT_EQ(row.checkDetail(), QStringLiteral("Checking for updates…"));

    // A refused keyring keeps the address as it was.
    rig.secrets.writeError = QStringLiteral("The keyring is locked.");
    row.save(feedAddress, QStringLiteral("other"));
    EXPECT_EQ(row.error(), QStringLiteral("The keyring is locked."));
    EXPECT_EQ(rig.defaults.stringValue(feedKey), mirror);
    // Remove token takes the edited address's host, saved or not.
    row.removeToken(QStringLiteral("https://mirror.example.org/other.json"));
    EXPECT_FALSE(rig.secrets.items.contains({QString::fromLatin1(APIKeyStore::service), QStringLiteral("updates:mirror.example.org")}));
}
