#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>
#include <optional>

namespace tarvio::storedform {

// Dates are stored as seconds since 2001-01-01 00:00:00 UTC, fraction allowed.
inline constexpr qint64 kReferenceEpochMSecs = 978307200000LL;

double secondsSince2001(const QDateTime& date);
QDateTime dateFromSecondsSince2001(double seconds); // invalid for non-finite input
double secondsSince1970(const QDateTime& date);
QDateTime dateFromSecondsSince1970(double seconds);

// Identifiers are written upper case without braces and read in either case.
QString uuidString(const QUuid& id);
std::optional<QUuid> parseUuid(const QString& text);

// Bytes are standard base64 with padding; decoding rejects malformed text.
QString base64(const QByteArray& bytes);
std::optional<QByteArray> fromBase64(const QString& text);

} // namespace tarvio::storedform
