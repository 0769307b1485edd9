#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// The MIME type (or X selection target) that carries the password-manager hint.
inline const QString kPasswordManagerHint = QStringLiteral("x-kde-passwordManagerHint");

// The pasteboard type of one offered MIME type or X target; empty for the
// selection protocol's own targets and the password hint.
QString pasteboardTypeForMime(const QString& mime);
// The MIME type to write for a pasteboard type (unknown types as they are).
QString mimeForPasteboardType(const QString& type);
// The offered targets to try, best first, for reading a pasteboard type.
QStringList targetsForPasteboardType(const QString& type, const QStringList& offered);
// The pasteboard types of an offer, in order, without repeats; the hint
// value "secret" adds the concealed type.
QStringList pasteboardTypesForOffer(const QStringList& offered, const std::optional<QByteArray>& passwordHint);

// The offered targets a snapshot of every format keeps, in order, without
// repeats: all but the selection protocol's own targets.
QStringList snapshotTargets(const QStringList& offered);

} // namespace tarvio
