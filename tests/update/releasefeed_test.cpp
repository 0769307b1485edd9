#include "platform/fake/fakesignatureverifier.h"
#include "tests/support/tempfolder.h"
#include "tests/update/releasefixture.h"
#include "update/installlocation.h"
#include "update/releasefeed.h"
#include "update/signaturefiles.h"
#include "update/updatedownloadcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

using test::releaseOf;

TEST(ReleaseVersion, ParsesTwoToFourPlainNumbers)
{
    struct Case {
        const char* text;
        std::vector<qint64> components; // empty: not a version
    };
    const Case cases[] = {
        {"2.4", {2, 4}},         {"1.02.3.4", {1, 2, 3, 4}}, {"7", {}},         {"1.2.3.4.5", {}},
        {"1..2", {}},            {".1.2", {}},               {"1.2.", {}},      {"v1.2", {}},
        {"1.2-beta", {}},        {"1. 2", {}},               {"+1.2", {}},      {"1.٣", {}},
        {"9223372036854775807.0", {9223372036854775807LL, 0}}, {"9223372036854775808.0", {}},
    };
    for (const Case& c : cases) {
        const auto v = ReleaseVersion::parse(QString::fromUtf8(c.text));
        if (c.components.empty())
            EXPECT_FALSE(v) << c.text;
        else
            EXPECT_TRUE(v && v->components() == c.components) << c.text;
    }
}

TEST(ReleaseVersion, OrdersWithMissingPlacesAsZero)
{
    const auto v = [](const char* t) { return *ReleaseVersion::parse(QString::fromLatin1(t)); };
    EXPECT_FALSE(v("2.4") < v("2.4.0"));
    EXPECT_FALSE(v("2.4.0") < v("2.4"));
    EXPECT_TRUE(v("2.4") < v("2.4.0.1"));
    EXPECT_TRUE(v("2.9") < v("2.10"));
    EXPECT_FALSE(v("3.0") < v("2.99"));
}

TEST(TarvioRelease, AcceptanceRules)
{
    const QUrl feed(QStringLiteral("https://releases.example.org/linux-x86_64/update.json"));
    struct Case {
        const char* field;
        const char* value;
        qint64 size;
        const char* expected; // empty: rejected
    };
    const QString good64 = QString(64, QLatin1Char('a'));
    const Case cases[] = {
        {"download", "Tarvio.tar.gz", 10, "https://releases.example.org/linux-x86_64/Tarvio.tar.gz"},
        {"download", "2.5/Tarvio.tar.gz", 10, "https://releases.example.org/linux-x86_64/2.5/Tarvio.tar.gz"},
        {"download", "Tarvio.TAR.GZ?x=1", 10, "https://releases.example.org/linux-x86_64/Tarvio.TAR.GZ?x=1"},
        {"download", "http://releases.example.org/Tarvio.tar.gz", 10, ""},
        {"download", "https://other.example.org/Tarvio.tar.gz", 10, ""},
        {"download", "https://u:p@releases.example.org/Tarvio.tar.gz", 10, ""},
        {"download", "Tarvio.zip", 10, ""},
        {"size", "", 0, ""},
        {"size", "", 1, "https://releases.example.org/linux-x86_64/Tarvio.tar.gz"},
        {"size", "", 250'000'000, "https://releases.example.org/linux-x86_64/Tarvio.tar.gz"},
        {"size", "", 250'000'001, ""},
        {"sha256", "A", 10, ""},   // 63 digits
        {"sha256", "AA", 10, ""},  // 65 digits
        {"sha256", "upper", 10, "https://releases.example.org/linux-x86_64/Tarvio.tar.gz"},
        {"sha256", "g", 10, ""},
        {"version", "2.5-beta", 10, ""},
        {"minimumSystemVersion", "two", 10, ""},
    };
    for (const Case& c : cases) {
        TarvioRelease r;
        r.version = QStringLiteral("2.5");
        r.minimumSystemVersion = QStringLiteral("2.31");
        r.download = QStringLiteral("Tarvio.tar.gz");
        r.sha256 = good64;
        r.size = c.size;
        const QString field = QString::fromLatin1(c.field);
        const QString value = QString::fromUtf8(c.value);
        if (field == QLatin1String("download"))
            r.download = value;
        if (field == QLatin1String("version"))
            r.version = value;
        if (field == QLatin1String("minimumSystemVersion"))
            r.minimumSystemVersion = value;
        if (field == QLatin1String("sha256")) {
            if (value == QLatin1String("upper"))
                r.sha256 = good64.toUpper();
            else if (value == QLatin1String("g"))
                r.sha256 = QString(63, QLatin1Char('a')) + QLatin1Char('g');
            else
                r.sha256 = QString(value.size() == 1 ? 63 : 65, QLatin1Char('a'));
        }
        const auto result = r.downloadURL(feed);
        if (*c.expected) {
            ASSERT_TRUE(std::holds_alternative<QUrl>(result)) << c.field << " " << c.value << " " << c.size;
            EXPECT_EQ(std::get<QUrl>(result).toString(), QString::fromLatin1(c.expected));
        } else {
            EXPECT_TRUE(std::holds_alternative<UpdateFailure>(result)) << c.field << " " << c.value << " " << c.size;
        }
    }
}

TEST(TarvioRelease, DecodesSixRequiredKeysAndIgnoresOthers)
{
    const QByteArray good = R"({"version":"2.5","minimumSystemVersion":"2.31","download":"a.tar.gz",
        "sha256":"00","size":3,"notes":["one"],"extra":{"x":1}})";
    const auto decoded = decodeRelease(good);
    ASSERT_TRUE(std::holds_alternative<TarvioRelease>(decoded));
    const TarvioRelease r = std::get<TarvioRelease>(decoded);
    EXPECT_EQ(r.size, 3);
    EXPECT_EQ(r.notes, QStringList{QStringLiteral("one")});
    EXPECT_TRUE(std::holds_alternative<TarvioRelease>(decodeRelease(r.toJson())));
    for (const QByteArray bad : {QByteArray(R"({"version":"2.5","minimumSystemVersion":"2.31","download":"a","sha256":"0","size":3})"),
                                 QByteArray(R"({"version":2.5,"minimumSystemVersion":"2.31","download":"a","sha256":"0","size":3,"notes":[]})"),
                                 QByteArray(R"({"version":"2.5","minimumSystemVersion":"2.31","download":"a","sha256":"0","size":3.5,"notes":[]})"),
                                 QByteArray("[]"), QByteArray("not json"), QByteArray(300, '[')})
        EXPECT_TRUE(std::holds_alternative<QString>(decodeRelease(bad))) << bad.constData();
}

TEST(TarvioRelease, CompatibilityWithTheRunningSystem)
{
    TarvioRelease r;
    r.minimumSystemVersion = QStringLiteral("2.36");
    EXPECT_TRUE(compatibleWith(r, QStringLiteral("2.36")));
    EXPECT_TRUE(compatibleWith(r, QStringLiteral("2.40")));
    EXPECT_FALSE(compatibleWith(r, QStringLiteral("2.35")));
    EXPECT_TRUE(ReleaseVersion::parse(runningSystemVersion()).has_value());
}

TEST(UpdateDownloadCache, StoresOnlyCheckedBytesAndPrunesOtherArchives)
{
    test::TempFolder home;
    UpdateDownloadCache cache(home.file(QStringLiteral("cache/Tarvio/Updates")));
    const QByteArray bytes("release archive bytes");
    const TarvioRelease release = releaseOf(bytes);

    EXPECT_EQ(UpdateDownloadCache::validate(bytes, release), std::nullopt);
    EXPECT_EQ(UpdateDownloadCache::validate(bytes + "x", release), UpdateFailure::invalidDownload);
    QByteArray flipped = bytes;
    flipped[0] = 'R';
    EXPECT_EQ(UpdateDownloadCache::validate(flipped, release), UpdateFailure::invalidDownload);

    // A damaged download writes nothing.
    EXPECT_EQ(cache.store(flipped, release).index(), 1u);
    EXPECT_FALSE(QFile::exists(cache.directory()));

    const TarvioRelease older = releaseOf("older", QStringLiteral("2.4"));
    ASSERT_EQ(cache.store("older", older).index(), 0u);
    home.write(QStringLiteral("cache/Tarvio/Updates/notes.txt"), "keep");
    home.write(QStringLiteral("cache/Tarvio/Updates/") + QString(63, QLatin1Char('a')) + QStringLiteral(".tar.gz"), "keep");
    const auto stored = cache.store(bytes, release);
    ASSERT_EQ(stored.index(), 0u);
    EXPECT_EQ(std::get<0>(stored), cache.pathFor(release));
    EXPECT_EQ(test::modeOf(cache.directory()), 0700);
    EXPECT_EQ(test::modeOf(cache.pathFor(release)), 0600);
    EXPECT_FALSE(QFile::exists(cache.pathFor(older)));
    EXPECT_EQ(QDir(cache.directory()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(cache.verifiedFile(release), cache.pathFor(release));
    EXPECT_EQ(cache.verifiedFile(older), std::nullopt);
}

TEST(UpdateDownloadCache, RemembersAVerifiedFileUntilItChanges)
{
    test::TempFolder home;
    const QByteArray bytes("0123456789");
    const TarvioRelease release = releaseOf(bytes);
    UpdateDownloadCache cache(home.path());
    home.write(QFileInfo(cache.pathFor(release)).fileName(), bytes);
    EXPECT_FALSE(cache.remembered(release));
    EXPECT_TRUE(cache.verifiedFile(release));
    EXPECT_TRUE(cache.remembered(release));

    // Same size, other bytes and a new change time: read again and refused.
    QFile file(cache.pathFor(release));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write("9");
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_FALSE(cache.remembered(release));
    EXPECT_EQ(cache.verifiedFile(release), std::nullopt);
    // Another cache folder knows nothing of it.
    EXPECT_FALSE(UpdateDownloadCache(home.file(QStringLiteral("other"))).remembered(release));
}

TEST(SignatureFiles, KeysAndSignaturesInTheirStoredForms)
{
    const QByteArray raw(32, '\x11');
    const QByteArray spki = QByteArray::fromHex("302a300506032b6570032100") + raw;
    EXPECT_EQ(decodePublicKey(raw.toBase64()), raw);
    EXPECT_EQ(decodePublicKey(spki.toBase64() + "\n"), raw);
    EXPECT_EQ(decodePublicKey("-----BEGIN PUBLIC KEY-----\n" + spki.toBase64() + "\n-----END PUBLIC KEY-----\n"), raw);
    for (const QByteArray bad : {QByteArray(), QByteArray("not base64!"), QByteArray(31, 'a').toBase64(),
                                 (QByteArray::fromHex("302a300506032b6570032101") + raw).toBase64(),
                                 QByteArray("-----BEGIN PUBLIC KEY-----\n" + spki.toBase64())})
        EXPECT_EQ(decodePublicKey(bad), std::nullopt) << bad.constData();

    const QByteArray sig(64, '\x22');
    EXPECT_EQ(decodeSignature(sig), sig);
    EXPECT_EQ(decodeSignature(sig.toBase64() + "\n"), sig);
    EXPECT_EQ(decodeSignature(QByteArray(63, 'a')), std::nullopt);
    EXPECT_EQ(decodeSignature(QByteArray(65, 'a').toBase64()), std::nullopt);

    test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.tar.gz"), "archive");
    FakeSignatureVerifier verifier;
    EXPECT_TRUE(verifyFileSignature(verifier, path, FakeSignatureVerifier::sign("archive", raw), raw));
    EXPECT_FALSE(verifyFileSignature(verifier, path, FakeSignatureVerifier::sign("archivE", raw), raw));
    EXPECT_FALSE(verifyFileSignature(verifier, path, FakeSignatureVerifier::sign("archive", raw), QByteArray(32, 'x')));
}

TEST(InstallLocation, OnlyTheUsersOwnInstallFoldersAreReplaced)
{
    const QString home = QStringLiteral("/home/ada");
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ada/.local/opt/Tarvio/bin/tarvio", "/home/ada/.local/opt/Tarvio"},
        {"/home/ada/.local/opt/Quorvena/bin/tarvio", "/home/ada/.local/opt/Quorvena"},
        {"/home/ada/.local/opt/Tarvio/bin/../bin/tarvio", "/home/ada/.local/opt/Tarvio"},
        {"/home/ada/.local/opt/Other/bin/tarvio", ""},
        {"/home/ada/Downloads/Tarvio/bin/tarvio", ""},
        {"/usr/bin/tarvio", ""},
        {"/home/ada/src/tarvio/build/app/tarvio", ""},
        {"/home/ada/.local/opt/Tarvio/bin/tarvio-gui", ""},
        {"relative/.local/opt/Tarvio/bin/tarvio", ""},
    };
    for (const auto& [exe, folder] : cases) {
        const auto found = installFolderFor(QString::fromLatin1(exe), home);
        EXPECT_EQ(found.value_or(QString()), QString::fromLatin1(folder)) << exe;
    }
}
