#include "platform/fake/fakesignatureverifier.h"
#include "platform/linux/libarchiveextractor.h"
#include "tests/support/tempfolder.h"
#include "update/updatemanifest.h"
#include "update/verifiedupdateinstaller.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tarvio;

namespace {

const QByteArray releaseKey(32, '\x5a');

struct Member {
    QString name;
    QByteArray bytes;
    int mode = 0644;
    mode_t type = AE_IFREG;
    QString link; // a symbolic link's target
};

// Writes a gzip-compressed tar archive member by member, so a test can
// make the members no release tool would.
void writeArchive(const QString& path, const std::vector<Member>& members)
{
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
    for (const Member& m : members) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.name.toUtf8().constData());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, m.mode);
        if (!m.link.isEmpty())
            archive_entry_set_symlink(e, m.link.toUtf8().constData());
        archive_entry_set_size(e, m.type == AE_IFREG ? m.bytes.size() : 0);
        archive_write_header(a, e);
        if (m.type == AE_IFREG)
            archive_write_data(a, m.bytes.constData(), std::size_t(m.bytes.size()));
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

QByteArray sha(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// A small install tree with its signed manifest.
std::vector<Member> releaseTree(const QString& version, const QString& identifier = QString::fromLatin1(UpdateManifest::expectedIdentifier))
{
    std::vector<Member> files{{QStringLiteral("Quorvena/bin/tarvio"), "#!/bin/sh\necho new\n", 0755},
                              {QStringLiteral("Quorvena/lib/tarvio/tarvio-gui.so"), "gui library", 0644},
                              {QStringLiteral("Quorvena/share/tarvio/Localizations.json"), "{}", 0644}};
    UpdateManifest m;
    m.identifier = identifier;
    m.version = version;
    for (const Member& f : files)
        m.files.insert(f.name.mid(9), {QString::fromLatin1(sha(f.bytes)), f.mode});
    const QByteArray manifest = m.toJson();
    std::vector<Member> all{{QStringLiteral("Quorvena"), {}, 0755, AE_IFDIR}};
    all.insert(all.end(), files.begin(), files.end());
    all.push_back({QStringLiteral("Quorvena/manifest.json"), manifest});
    all.push_back({QStringLiteral("Quorvena/manifest.json.sig"), FakeSignatureVerifier::sign(manifest, releaseKey)});
    return all;
}

struct InstallRig {
    test::TempFolder home;
    FakeSignatureVerifier verifier;
    LibArchiveExtractor extractor;
    VerifiedUpdateInstaller::Tools tools;
    QString installFolder;
    InstallRig()
    {
        tools.verifier = &verifier;
        tools.extractor = &extractor;
        tools.publicKey = releaseKey;
        tools.stagingParent = home.file(QStringLiteral(".cache/Tarvio/Updates"));
        tools.runtimeFolder = home.file(QStringLiteral("run"));
        installFolder = home.file(QStringLiteral(".local/opt/Tarvio"));
        QDir().mkpath(installFolder + QStringLiteral("/bin"));
    }
    // The archive signed by `key`, and its release record.
    TarvioRelease pack(const std::vector<Member>& members, const QByteArray& key = releaseKey, bool sign = true)
    {
        const QString path = home.file(QStringLiteral("release.tar.gz"));
        writeArchive(path, members);
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        if (sign)
            home.write(QStringLiteral("release.tar.gz.sig"), FakeSignatureVerifier::sign(bytes, key));
        TarvioRelease r;
        r.version = QStringLiteral("2.5");
        r.sha256 = QString::fromLatin1(sha(bytes));
        r.size = bytes.size();
        return r;
    }
    std::variant<QString, QString> prepare(const TarvioRelease& r)
    {
        return VerifiedUpdateInstaller::prepare(tools, home.file(QStringLiteral("release.tar.gz")), r, installFolder);
    }
    // Beside the install folder, and in the staging folder, nothing is left.
    QStringList leftovers() const
    {
        QStringList names = QDir(home.file(QStringLiteral(".local/opt"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QStringLiteral("Tarvio"));
        names += QDir(tools.stagingParent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        return names;
    }
};

} // namespace

TEST(VerifiedUpdateInstaller, StagesAVerifiedCopyBesideTheInstallFolder)
{
    InstallRig rig;
    const auto staged = rig.prepare(rig.pack(releaseTree(QStringLiteral("2.5"))));
    ASSERT_EQ(staged.index(), 0u) << qPrintable(std::get<1>(staged));
    const QString stage = std::get<0>(staged);
    EXPECT_TRUE(QFileInfo(stage).fileName().startsWith(QLatin1String(".Tarvio-update-")));
    EXPECT_EQ(QFileInfo(stage).path(), QFileInfo(rig.installFolder).path());
    EXPECT_EQ(test::modeOf(stage + QStringLiteral("/bin/tarvio")), 0755);
    EXPECT_EQ(verifyUpdateFolder(stage, releaseKey, rig.verifier, QStringLiteral("2.5")), std::nullopt);
    EXPECT_EQ(rig.leftovers(), QStringList{QFileInfo(stage).fileName()});
    VerifiedUpdateInstaller::discard(stage);
    EXPECT_TRUE(rig.leftovers().isEmpty());
}

TEST(VerifiedUpdateInstaller, EveryFaultyArchiveFailsAndLeavesNothing)
{
    const QString unverified = errorDescription(UpdateFailure::invalidDownload);
    const QString unsigned_ = errorDescription(UpdateFailure::signature);
    const QString notInstalled = errorDescription(UpdateFailure::installation);
    const auto tree = [] { return releaseTree(QStringLiteral("2.5")); };
    const auto with = [&](std::function<void(std::vector<Member>&)> change) {
        auto members = tree();
        change(members);
        return members;
    };
    struct Case {
        const char* what;
        std::vector<Member> members;
        QByteArray key;
        bool sign;
        QString message;
    };
    const std::vector<Case> cases = {
        {"wrong key", tree(), QByteArray(32, '\x01'), true, unsigned_},
        {"no signature", tree(), releaseKey, false, unsigned_},
        {"wrong version", releaseTree(QStringLiteral("2.5.0")), releaseKey, true, unverified},
        {"wrong identifier", releaseTree(QStringLiteral("2.5"), QStringLiteral("com.example.other")), releaseKey, true, unverified},
        {"tampered file", with([](auto& m) { m[2].bytes = "gui librarY"; }), releaseKey, true, unverified},
        {"other mode", with([](auto& m) { m[1].mode = 0700; }), releaseKey, true, unverified},
        {"extra file", with([](auto& m) { m.push_back({QStringLiteral("Quorvena/bin/extra"), "x"}); }), releaseKey, true, unverified},
        {"missing file", with([](auto& m) { m.erase(m.begin() + 3); }), releaseKey, true, unverified},
        {"forged manifest", with([](auto& m) { m[4].bytes[0] = 'X'; }), releaseKey, true, unsigned_},
        {"no top folder", with([](auto& m) { for (auto& x : m) x.name.replace(QStringLiteral("Quorvena"), QStringLiteral("Other")); }), releaseKey, true, unverified},
        {"link", with([](auto& m) { m.push_back({QStringLiteral("Quorvena/bin/sh"), {}, 0777, AE_IFLNK, QStringLiteral("/bin/sh")}); }), releaseKey, true, notInstalled},
        {"parent", with([](auto& m) { m.push_back({QStringLiteral("Quorvena/../../evil"), "x"}); }), releaseKey, true, notInstalled},
        {"absolute", with([](auto& m) { m.push_back({QStringLiteral("/tmp/tarvio-evil"), "x"}); }), releaseKey, true, notInstalled},
        {"device", with([](auto& m) { m.push_back({QStringLiteral("Quorvena/dev"), {}, 0600, AE_IFCHR}); }), releaseKey, true, notInstalled},
        {"oversize", with([](auto& m) { m.push_back({QStringLiteral("Quorvena/big"), QByteArray(4 << 20, '\0')}); }), releaseKey, true, notInstalled},
    };
    for (const Case& c : cases) {
        InstallRig rig;
        const auto result = rig.prepare(rig.pack(c.members, c.key, c.sign));
        ASSERT_EQ(result.index(), 1u) << c.what;
        EXPECT_EQ(std::get<1>(result), c.message) << c.what;
        EXPECT_TRUE(rig.leftovers().isEmpty()) << c.what << ": " << qPrintable(rig.leftovers().join(QLatin1Char(' ')));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/tarvio-evil"))) << c.what;
        EXPECT_FALSE(QFile::exists(rig.home.file(QStringLiteral("evil")))) << c.what;
    }
}

TEST(UpdateManifest, ParsesOnlyWellFormedManifests)
{
    const QByteArray good = R"({"identifier":"com.orbiquellanta.tarvio","version":"2.5","files":{"bin/tarvio":{"sha256":")"
        + QByteArray(64, 'a') + R"(","mode":493}}})";
    const auto m = UpdateManifest::parse(good);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->files.value(QStringLiteral("bin/tarvio")).mode, 0755);
    EXPECT_EQ(UpdateManifest::parse(m->toJson()), m ? std::optional(*m) : std::nullopt);
    for (const char* bad : {"../x", "/abs", "a//b", "./a", "manifest.json"}) {
        QByteArray text = good;
        text.replace("bin/tarvio", bad);
        EXPECT_FALSE(UpdateManifest::parse(text)) << bad;
    }
    QByteArray upper = good;
    upper.replace(QByteArray(64, 'a'), QByteArray(64, 'A'));
    EXPECT_FALSE(UpdateManifest::parse(upper));
    QByteArray wideMode = good;
    wideMode.replace("493", "4096");
    EXPECT_FALSE(UpdateManifest::parse(wideMode));
    EXPECT_FALSE(UpdateManifest::parse("{}"));
}
