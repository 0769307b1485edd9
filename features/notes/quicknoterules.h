#pragma once

#include "features/notes/attributedtext.h"
#include "model/contentrecords.h"

namespace tarvio::quicknote {

constexpr qsizetype maximumTextLength = 100'000;
constexpr qsizetype maximumRichTextBytes = 1024 * 1024;
constexpr qsizetype maximumArchiveSize = 10'000;

// The checks a note from outside (a backup) must pass, in order: sizes
// first, so an oversized note is refused without parsing.
bool valid(const QuickNote& note);
// At most 10,000 notes, distinct ids, each valid.
bool validArchive(const QList<QuickNote>& notes);
// The first non-empty line, spaces kept; empty when there is none.
QString title(const QuickNote& note);
// The text for the legacy rendering: the rich text when it reads back to
// `text`, else the plain text in 13 points.
AttributedText document(const QuickNote& note);
// The first `count` user-perceived characters.
QString leadingCharacters(const QString& text, int count);

} // namespace tarvio::quicknote
