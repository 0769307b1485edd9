#include "platform/storedform.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvio::storedform {

double secondsSince2001(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - kReferenceEpochMSecs) / 1000.0;
}

QDateTime dateFromSecondsSince2001(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    // Clamped before the shift to 1970, which would overflow at the edges.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() - kReferenceEpochMSecs;
    const qint64 msecs = std::min(saturatingRound<qint64>(seconds * 1000.0), limit);
    return QDateTime::fromMSecsSinceEpoch(msecs + kReferenceEpochMSecs, Qt::UTC);
}

double secondsSince1970(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSecondsSince1970(double seconds)
{
    if (!std::isfinite(seconds))
        return {};
    return QDateTime::fromMSecsSinceEpoch(saturatingRound(seconds * 1000.0), Qt::UTC);
}

QString uuidString(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(const QString& text)
{
    // Only the plain 36-character form, as the stored files use.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    if (id.isNull() && text != QStringLiteral("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

QString base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> fromBase64(const QString& text)
{
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    return *result;
}

} // namespace tarvio::storedform
