#pragma once

#include "update/releasefeed.h"

#include <QCryptographicHash>

namespace tarvio::test {

// The release record of an archive holding `bytes`, beside the feed.
inline TarvioRelease releaseOf(const QByteArray& bytes, const QString& version = QStringLiteral("2.5"),
                               const QString& minimumSystem = QStringLiteral("2.31"))
{
    TarvioRelease r;
    r.version = version;
    r.minimumSystemVersion = minimumSystem;
    r.download = QStringLiteral("Tarvio-") + version + QStringLiteral(".tar.gz");
    r.sha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    r.size = bytes.size();
    return r;
}

} // namespace tarvio::test
