#include "platform/linux/pasteboardtypes.h"

#include "platform/pasteboard.h"

namespace tarvio {

namespace {
const QStringList kTextTargets{"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING", "TEXT"};
const QStringList kProtocolTargets{"TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE", "INSERT_SELECTION",
                                   "INSERT_PROPERTY"};
} // namespace

QString pasteboardTypeForMime(const QString& mime)
{
    if (mime == QLatin1String("image/png"))
        return PasteboardType::png;
    if (mime == QLatin1String("image/tiff"))
        return PasteboardType::tiff;
    if (kTextTargets.contains(mime, Qt::CaseInsensitive))
        return PasteboardType::plainText;
    if (mime == QLatin1String("text/uri-list"))
        return PasteboardType::fileUrl;
    if (mime == kPasswordManagerHint || kProtocolTargets.contains(mime))
        return {};
    return mime;
}

QString mimeForPasteboardType(const QString& type)
{
    if (type == PasteboardType::png)
        return QStringLiteral("image/png");
    if (type == PasteboardType::tiff)
        return QStringLiteral("image/tiff");
    if (type == PasteboardType::plainText)
        return QStringLiteral("text/plain;charset=utf-8");
    if (type == PasteboardType::fileUrl)
        return QStringLiteral("text/uri-list");
    return type;
}

QStringList targetsForPasteboardType(const QString& type, const QStringList& offered)
{
    QStringList out;
    if (type == PasteboardType::plainText) {
        // STRING and TEXT are Latin-1 or locale text: only when nothing better is offered.
        for (const QString& t : kTextTargets.mid(0, 3))
            for (const QString& o : offered)
                if (o.compare(t, Qt::CaseInsensitive) == 0 && !out.contains(o))
                    out << o;
        return out;
    }
    for (const QString& o : offered)
        if (pasteboardTypeForMime(o) == type)
            out << o;
    return out;
}

QStringList pasteboardTypesForOffer(const QStringList& offered, const std::optional<QByteArray>& passwordHint)
{
    QStringList out;
    for (const QString& o : offered) {
        const QString t = pasteboardTypeForMime(o);
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    if (passwordHint && passwordHint->trimmed() == "secret" && !out.contains(PasteboardType::concealed))
        out << PasteboardType::concealed;
    return out;
}

QStringList snapshotTargets(const QStringList& offered)
{
    static const QStringList protocol{QStringLiteral("TARGETS"),          QStringLiteral("TIMESTAMP"),
                                      QStringLiteral("MULTIPLE"),         QStringLiteral("SAVE_TARGETS"),
                                      QStringLiteral("DELETE"),           QStringLiteral("INCR"),
                                      QStringLiteral("INSERT_SELECTION"), QStringLiteral("INSERT_PROPERTY")};
    QStringList out;
    for (const QString& t : offered)
        if (!t.isEmpty() && !protocol.contains(t) && !out.contains(t))
            out << t;
    return out;
}

} // namespace tarvio
