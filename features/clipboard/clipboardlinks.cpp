#include "features/clipboard/clipboardlinks.h"

#include <QSet>
#include <QStringList>
#include <QUrl>

#include <unicode/unistr.h>
#include <unicode/uchar.h>

namespace tarvio {

namespace {

const QSet<QString>& trackingNames()
{
    static const QSet<QString> names{
        QStringLiteral("fbclid"),   QStringLiteral("gclid"),       QStringLiteral("dclid"),
        QStringLiteral("gbraid"),   QStringLiteral("wbraid"),      QStringLiteral("msclkid"),
        QStringLiteral("mc_cid"),   QStringLiteral("mc_eid"),      QStringLiteral("igshid"),
        QStringLiteral("igsh"),     QStringLiteral("twclid"),      QStringLiteral("ttclid"),
        QStringLiteral("li_fat_id"), QStringLiteral("yclid"),      QStringLiteral("_hsenc"),
        QStringLiteral("_hsmi"),    QStringLiteral("vero_id"),     QStringLiteral("oly_enc_id"),
        QStringLiteral("oly_anon_id"), QStringLiteral("s_cid"),
    };
    return names;
}

// The video service whose share links carry "si".
const QString videoDomain = QStringLiteral("youtube.com");
const QString videoShortDomain = QStringLiteral("youtu.be");

bool dropped(const QString& item, const QString& host)
{
    const QString rawName = item.section(QLatin1Char('='), 0, 0);
    const QString name = QUrl::fromPercentEncoding(rawName.toUtf8()).toLower();
    if (name.startsWith(QLatin1String("utm_")) || trackingNames().contains(name))
        return true;
    return name == QLatin1String("si")
        && (host == videoDomain || host.endsWith(QLatin1Char('.') + videoDomain) || host == videoShortDomain);
}

bool isWhiteSpace(QChar c)
{
    return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85);
}

} // namespace

std::optional<QString> ClipboardLinkCleaner::clean(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isWhiteSpace(text.at(from)))
        ++from;
    while (to > from && isWhiteSpace(text.at(to - 1)))
        --to;
    const QString link = text.mid(from, to - from);

    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty() || !url.userName().isEmpty() || !url.password().isEmpty())
        return std::nullopt;

    // The query is what lies between the first "?" and the fragment; the
    // rest of the text stays exactly as copied.
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    const qsizetype question = link.indexOf(QLatin1Char('?'));
    if (question < 0 || (hash >= 0 && hash < question))
        return std::nullopt;
    const qsizetype queryEnd = hash >= 0 ? hash : link.size();
    const QString query = link.mid(question + 1, queryEnd - question - 1);
    if (query.isEmpty())
        return std::nullopt;

    QStringList kept;
    bool any = false;
    for (const QString& item : query.split(QLatin1Char('&'))) {
        if (dropped(item, host))
            any = true;
        else
            kept << item;
    }
    if (!any)
        return std::nullopt;
    QString result = link.left(question);
    if (!kept.isEmpty())
        result += QLatin1Char('?') + kept.join(QLatin1Char('&'));
    result += link.mid(queryEnd);
    return result;
}

QString ClipboardSearch::folded(const QString& text)
{
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    s.foldCase(U_FOLD_CASE_DEFAULT);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

bool ClipboardSearch::matches(const QString& searchableText, const QString& query)
{
    if (query.isEmpty())
        return true;
    return folded(searchableText).contains(folded(query));
}

} // namespace tarvio
