#include "features/tools/graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace tarvio {

namespace {

template <class Fn>
void eachBoundary(const QString& text, Fn fn)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        for (qsizetype i = 0; i < text.size(); ++i)
            fn(i, 1);
        return;
    }
    const icu::UnicodeString u(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    it->setText(u);
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
        fn(start, end - start);
}

} // namespace

QStringList graphemes(const QString& text)
{
    QStringList out;
    eachBoundary(text, [&](qsizetype start, qsizetype length) { out << text.mid(start, length); });
    return out;
}

qsizetype graphemeCount(const QString& text)
{
    qsizetype n = 0;
    eachBoundary(text, [&](qsizetype, qsizetype) { ++n; });
    return n;
}

} // namespace tarvio
