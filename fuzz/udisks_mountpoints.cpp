// A UDisks2 "MountPoints" value (aay), its entries split at 0xff bytes.
// Every kept point is absolute, free of NUL and listed once.
#include "platform/linux/udisksvolumes.h"

#include <QSet>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList points = tarvio::udisksMountPoints(bytes.split('\xff'));
    QSet<QString> seen;
    for (const QString& p : points) {
        if (!p.startsWith(QLatin1Char('/')) || p.contains(QChar(0)) || seen.contains(p))
            std::abort();
        seen.insert(p);
    }
    return 0;
}
