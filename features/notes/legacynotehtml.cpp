#include "features/notes/attributedtext.h"
#include "features/notes/noteeditordocument.h"

namespace tarvio {

namespace {

bool isLineBreak(char16_t u)
{
    return (u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool endsParagraph(char16_t u)
{
    return u == 0x0A || u == 0x0D || u == 0x85 || u == 0x2029;
}

QString escaped(QString s)
{
    s.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    s.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return s;
}

QString trimmedBreaks(const QString& s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isLineBreak(s.at(from).unicode()))
        ++from;
    while (to > from && isLineBreak(s.at(to - 1).unicode()))
        --to;
    return s.mid(from, to - from);
}

QString wrap(const QString& tag, const QString& inner)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + inner + QLatin1String("</") + tag + QLatin1Char('>');
}

} // namespace

QString renderLegacyHtml(const AttributedText& text)
{
    const QString plain = text.plainText();
    if (plain.isEmpty())
        return QStringLiteral("<p></p>");

    // Each character's run, so paragraph and run ranges can be crossed.
    QList<qsizetype> runStart;
    qsizetype offset = 0;
    for (const TextRun& run : text.runs) {
        runStart.append(offset);
        offset += run.text.size();
    }
    auto runAt = [&](qsizetype pos) {
        qsizetype i = runStart.size() - 1;
        while (i > 0 && runStart[i] > pos)
            --i;
        return i;
    };

    QString out;
    qsizetype location = 0;
    while (location < plain.size()) {
        qsizetype end = location;
        while (end < plain.size() && !endsParagraph(plain.at(end).unicode()))
            ++end;
        if (end < plain.size()) {
            if (plain.at(end) == QLatin1Char('\r') && end + 1 < plain.size() && plain.at(end + 1) == QLatin1Char('\n'))
                ++end;
            ++end;
        }
        const TextRun& first = text.runs[runAt(location)];
        const QString element = first.fontSize && *first.fontSize >= 18 ? QStringLiteral("h2") : QStringLiteral("p");
        out += QLatin1Char('<') + element + QLatin1Char('>');
        qsizetype pos = location;
        while (pos < end) {
            const qsizetype r = runAt(pos);
            const TextRun& run = text.runs[r];
            const qsizetype runEnd = std::min(end, runStart[r] + run.text.size());
            QString piece = escaped(trimmedBreaks(plain.mid(pos, runEnd - pos)));
            if (run.bold)
                piece = wrap(QStringLiteral("strong"), piece);
            if (run.italic)
                piece = wrap(QStringLiteral("em"), piece);
            if (run.underline)
                piece = wrap(QStringLiteral("u"), piece);
            if (run.strike)
                piece = wrap(QStringLiteral("s"), piece);
            if (run.link && notedocument::linkURL(*run.link))
                piece = QLatin1String("<a href=\"") + escaped(*run.link) + QLatin1String("\">") + piece
                    + QLatin1String("</a>");
            out += piece;
            pos = runEnd;
        }
        out += QLatin1String("</") + element + QLatin1Char('>');
        location = end;
    }
    if (isLineBreak(plain.back().unicode()))
        out += QLatin1String("<p></p>");
    return out;
}

} // namespace tarvio
