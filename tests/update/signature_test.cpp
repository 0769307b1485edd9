#include "platform/linux/opensslsignatureverifier.h"
#include "tests/support/tempfolder.h"
#include "update/signaturefiles.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// A throwaway key made for this run; its secret half never leaves the folder.
bool openssl(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), arguments);
    return p.waitForFinished(20'000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(OpenSslSignatureVerifier, ChecksDetachedSignaturesOfArchives)
{
    test::TempFolder folder;
    const QString secret = folder.file(QStringLiteral("release.key"));
    const QString otherSecret = folder.file(QStringLiteral("other.key"));
    const QString pub = folder.file(QStringLiteral("release.pub"));
    const QString otherPub = folder.file(QStringLiteral("other.pub"));
    ASSERT_TRUE(openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                         QStringLiteral("-out"), secret}));
    ASSERT_TRUE(openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"),
                         QStringLiteral("-out"), otherSecret}));
    ASSERT_TRUE(openssl({QStringLiteral("pkey"), QStringLiteral("-in"), secret, QStringLiteral("-pubout"),
                         QStringLiteral("-out"), pub}));
    ASSERT_TRUE(openssl({QStringLiteral("pkey"), QStringLiteral("-in"), otherSecret, QStringLiteral("-pubout"),
                         QStringLiteral("-out"), otherPub}));
    const QString archive = folder.write(QStringLiteral("Tarvio-2.5.tar.gz"), QByteArray(100'000, 'z'));
    const QString sig = archive + QStringLiteral(".sig");
    ASSERT_TRUE(openssl({QStringLiteral("pkeyutl"), QStringLiteral("-sign"), QStringLiteral("-rawin"),
                         QStringLiteral("-inkey"), secret, QStringLiteral("-in"), archive, QStringLiteral("-out"), sig}));

    const auto key = decodePublicKey(folder.read(QStringLiteral("release.pub")));
    const auto other = decodePublicKey(folder.read(QStringLiteral("other.pub")));
    const auto signature = decodeSignature(folder.read(QStringLiteral("Tarvio-2.5.tar.gz.sig")));
    ASSERT_TRUE(key && other && signature);
    const OpenSslSignatureVerifier verifier;
    EXPECT_TRUE(verifyFileSignature(verifier, archive, *signature, *key));
    // As a setting holds it: the raw key in base64.
    EXPECT_TRUE(verifyFileSignature(verifier, archive, *signature, *decodePublicKey(key->toBase64())));
    EXPECT_FALSE(verifyFileSignature(verifier, archive, *signature, *other));
    QByteArray flipped = *signature;
    flipped[10] = char(flipped[10] ^ 1);
    EXPECT_FALSE(verifyFileSignature(verifier, archive, flipped, *key));
    folder.write(QStringLiteral("Tarvio-2.5.tar.gz"), QByteArray(100'000, 'z') + "!");
    EXPECT_FALSE(verifyFileSignature(verifier, archive, *signature, *key));
    EXPECT_FALSE(verifyFileSignature(verifier, folder.file(QStringLiteral("missing")), *signature, *key));
}
