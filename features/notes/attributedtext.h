#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tarvio {

// Styled text as the legacy notes stored it: runs of one style each.
struct TextRun {
    QString text;
    std::optional<double> fontSize; // points; none when no font was set
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QString> link;
    bool sameStyle(const TextRun& o) const
    {
        return fontSize == o.fontSize && bold == o.bold && italic == o.italic && underline == o.underline
            && strike == o.strike && link == o.link;
    }
    bool operator==(const TextRun&) const = default;
};

struct AttributedText {
    QList<TextRun> runs;
    QString plainText() const
    {
        QString s;
        for (const TextRun& r : runs)
            s += r.text;
        return s;
    }
    // Appends, joining a run of the same style.
    void append(TextRun run)
    {
        if (run.text.isEmpty())
            return;
        if (!runs.isEmpty() && runs.last().sameStyle(run))
            runs.last().text += run.text;
        else
            runs.append(std::move(run));
    }
    bool operator==(const AttributedText&) const = default;
};

// Reads the RTF the desktop's text system writes: groups, the character
// styles, paragraphs, escapes, Unicode, and hyperlink fields. Anything it
// cannot read is an error (nullopt).
std::optional<AttributedText> readRtf(const QByteArray& rtf);

// The small HTML of a legacy note for the editor page: p/h2 paragraphs,
// strong/em/u/s and links that pass the link rule.
QString renderLegacyHtml(const AttributedText& text);

} // namespace tarvio
