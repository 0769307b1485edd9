#include "platform/linux/libarchiveextractor.h"
#include "platform/linux/opensslsignatureverifier.h"
#include "tests/support/tempfolder.h"
#include "update/releasefeed.h"
#include "update/signaturefiles.h"
#include "update/verifiedupdateinstaller.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

int run(const QString& program, const QStringList& arguments, QByteArray* errors = nullptr)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString makeRelease() { return qEnvironmentVariable("TARVIO_SOURCE_DIR") + QStringLiteral("/scripts/make-release"); }

} // namespace

TEST(MakeRelease, PacksATreeTheInstallerAccepts)
{
    test::TempFolder home;
    const QString key = home.file(QStringLiteral("keys/release.pem"));
    QDir().mkpath(home.file(QStringLiteral("keys")));
    ASSERT_EQ(run(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", key}), 0);
    ASSERT_EQ(run(QStringLiteral("openssl"), {"pkey", "-in", key, "-pubout", "-out", home.file("keys/release.pub")}), 0);
    home.write(QStringLiteral("tree/bin/tarvio"), "#!/bin/sh\necho new\n");
    QFile::setPermissions(home.file(QStringLiteral("tree/bin/tarvio")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    home.write(QStringLiteral("tree/lib/tarvio/tarvio-gui.so"), "gui library");
    home.write(QStringLiteral("tree/share/tarvio/Localizations.json"), "{}");

    QByteArray errors;
    ASSERT_EQ(run(makeRelease(), {"--key", key, "--version", "2.5", "--note", "Faster", home.file("tree"), home.file("out")},
                  &errors),
              0)
        << errors.toStdString();
    EXPECT_FALSE(QDir(home.file(QStringLiteral("out"))).entryList().join(' ').contains(QStringLiteral("pem")));

    const auto record = decodeRelease(home.read(QStringLiteral("out/update.json")));
    ASSERT_EQ(record.index(), 0u) << std::get<1>(record).toStdString();
    const TarvioRelease release = std::get<0>(record);
    EXPECT_EQ(release.notes, QStringList{QStringLiteral("Faster")});
    const auto publicKey = decodePublicKey(home.read(QStringLiteral("keys/release.pub")));
    const auto signature = decodeSignature(home.read(QStringLiteral("out/Tarvio-2.5.tar.gz.sig")));
    ASSERT_TRUE(publicKey && signature);
    const OpenSslSignatureVerifier verifier;
    const QString archive = home.file(QStringLiteral("out/Tarvio-2.5.tar.gz"));
    EXPECT_TRUE(verifyFileSignature(verifier, archive, *signature, *publicKey));

    const LibArchiveExtractor extractor;
    VerifiedUpdateInstaller::Tools tools;
    tools.verifier = &verifier;
    tools.extractor = &extractor;
    tools.publicKey = *publicKey;
    tools.stagingParent = home.file(QStringLiteral("cache"));
    tools.runtimeFolder = home.file(QStringLiteral("run"));
    const QString installFolder = home.file(QStringLiteral(".local/opt/Tarvio"));
    QDir().mkpath(installFolder + QStringLiteral("/bin"));
    const auto staged = VerifiedUpdateInstaller::prepare(tools, archive, release, installFolder);
    ASSERT_EQ(staged.index(), 0u) << std::get<1>(staged).toStdString();
    QFile program(QDir(std::get<0>(staged)).filePath(QStringLiteral("bin/tarvio")));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    EXPECT_EQ(program.readAll(), "#!/bin/sh\necho new\n");
    program.close();
    VerifiedUpdateInstaller::discard(std::get<0>(staged));

    // A tree holding a secret key, or the key file inside the tree, is refused.
    QFile::copy(key, home.file(QStringLiteral("tree/share/tarvio/key.pem")));
    EXPECT_NE(run(makeRelease(), {"--key", key, "--version", "2.6", home.file("tree"), home.file("out2")}), 0);
    EXPECT_NE(run(makeRelease(), {"--key", home.file("tree/share/tarvio/key.pem"), "--version", "2.6", home.file("tree"),
                                  home.file("out2")}),
              0);
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("out2/Tarvio-2.6.tar.gz"))));
}
