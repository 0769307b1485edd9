#include "features/notes/quicknoterules.h"
#include "features/notes/noteeditordocument.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <cmath>

namespace tarvio::quicknote {

namespace {

bool finite(const QDateTime& d)
{
    // Dates that came from non-finite seconds are not valid QDateTimes.
    return d.isValid();
}

bool finite(const std::optional<QDateTime>& d)
{
    return !d || finite(*d);
}

} // namespace

bool valid(const QuickNote& note)
{
    if (notedocument::graphemeCount(note.text, maximumTextLength) > maximumTextLength)
        return false;
    if (note.text.contains(QChar(0)))
        return false;
    if (note.richText && note.richText->size() > maximumRichTextBytes)
        return false;
    if (!finite(note.createdAt) || !finite(note.modifiedAt) || !finite(note.reminderAt)
        || !finite(note.reminderDeliveredAt) || !finite(note.deletedAt))
        return false;
    if (note.richText) {
        const std::optional<AttributedText> read = readRtf(*note.richText);
        if (!read || read->runs.isEmpty() || read->plainText() != note.text)
            return false;
    }
    if (note.editorDocument
        && (!notedocument::valid(*note.editorDocument) || note.editorDocument->text != note.text))
        return false;
    return true;
}

bool validArchive(const QList<QuickNote>& notes)
{
    if (notes.size() > maximumArchiveSize)
        return false;
    QSet<QUuid> ids;
    for (const QuickNote& n : notes)
        ids.insert(n.id);
    if (ids.size() != notes.size())
        return false;
    for (const QuickNote& n : notes)
        if (!valid(n))
            return false;
    return true;
}

QString title(const QuickNote& note)
{
    return note.firstLine();
}

AttributedText document(const QuickNote& note)
{
    if (note.richText)
        if (std::optional<AttributedText> read = readRtf(*note.richText); read && read->plainText() == note.text)
            return *read;
    AttributedText plain;
    TextRun run;
    run.text = note.text;
    run.fontSize = 13;
    plain.append(std::move(run));
    return plain;
}

QString leadingCharacters(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return text.left(end);
}

} // namespace tarvio::quicknote
