#include "update/releasekey.h"

#include "platform/defaults.h"
#include "update/signaturefiles.h"

#include <QFile>

namespace tarvio {

std::optional<QByteArray> releasePublicKey(const Defaults& defaults, const QString& programFolder)
{
    if (const auto stored = defaults.stringValue(QString::fromLatin1(updatePublicKeyKey)))
        return decodePublicKey(stored->toLatin1());
    QFile file(programFolder + QStringLiteral("/../share/tarvio/release-key.pub"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodePublicKey(file.read(4096));
}

} // namespace tarvio
