#include "settings/pages/settingssearch.h"

#include "settings/pages/settingspage.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <vector>

namespace tarvio {

namespace {

// Every page's search terms, in rank order.
QList<SettingsSearchEntry> makeEntries()
{
    QList<std::pair<int, SettingsSearchEntry>> ranked;
    for (const SettingsPageDescriptor& page : settingsPages())
        for (const SettingsSearchTerm& term : page.search)
            ranked.append({term.rank, {term.title, page.id, term.keywords}});
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<SettingsSearchEntry> entries;
    for (auto& [rank, entry] : ranked)
        entries.append(std::move(entry));
    return entries;
}

// Runs one ICU string function with a growing buffer.
template <typename Fn>
QString icuTransform(const QString& text, Fn&& fn)
{
    std::vector<UChar> out(static_cast<size_t>(text.size()) * 3 + 8);
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = fn(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                                  out.data(), static_cast<int32_t>(out.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(static_cast<size_t>(length) + 1);
            continue;
        }
        if (U_FAILURE(status))
            return text;
        return QString(reinterpret_cast<const QChar*>(out.data()), length);
    }
    return text;
}

} // namespace

bool usesTurkicCaseFolding(const QLocale& locale)
{
    return locale.language() == QLocale::Turkish || locale.language() == QLocale::Azerbaijani;
}

QString foldForSearch(const QString& text, const QLocale& locale)
{
    // Fold before decomposing: a Turkic fold must see the dotted capital I
    // whole, and a default fold of it leaves a combining dot that the mark
    // removal below takes away.
    const uint32_t options = usesTurkicCaseFolding(locale) ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    const QString folded = icuTransform(text, [options](const UChar* src, int32_t len, UChar* dest, int32_t cap,
                                                        UErrorCode* status) {
        return u_strFoldCase(dest, cap, src, len, options, status);
    });
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return folded;
    const QString decomposed = icuTransform(folded, [nfd](const UChar* src, int32_t len, UChar* dest, int32_t cap,
                                                          UErrorCode* st) {
        return unorm2_normalize(nfd, src, len, dest, cap, st);
    });
    QString result;
    result.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed.at(i).unicode();
        qsizetype width = 1;
        if (decomposed.at(i).isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed.at(i), decomposed.at(i + 1));
            width = 2;
        }
        if (u_charType(static_cast<UChar32>(c)) != U_NON_SPACING_MARK)
            result.append(decomposed.mid(i, width));
        i += width - 1;
    }
    return result;
}

const QList<SettingsSearchEntry>& SettingsSearchIndex::entries()
{
    static const QList<SettingsSearchEntry> table = makeEntries();
    return table;
}

QList<SettingsSearchEntry> SettingsSearchIndex::results(const QString& query, const Localize& localize,
                                                        const QLocale& locale)
{
    const QString needle = foldForSearch(query.trimmed(), locale);
    if (needle.isEmpty())
        return {};
    // The English texts fold by the root rules: a Turkic fold would turn
    // their capital I into a dotless i that no typed "i" matches. Only the
    // translations fold by the locale's.
    const QLocale root = QLocale::c();
    const QString rootNeedle = foldForSearch(query.trimmed(), root);
    const auto matches = [&](const QString& candidate) {
        const QString translated = localize ? localize(candidate) : candidate;
        const QString text = foldForSearch(candidate.trimmed(), root) + QLatin1Char(' ')
                           + foldForSearch(translated.trimmed(), locale);
        return text.contains(needle) || text.contains(rootNeedle);
    };
    QList<SettingsSearchEntry> found;
    for (const SettingsSearchEntry& entry : entries()) {
        bool hit = matches(entry.title) || matches(entry.page);
        for (qsizetype k = 0; !hit && k < entry.keywords.size(); ++k)
            hit = matches(entry.keywords[k]);
        if (hit)
            found.append(entry);
    }
    return found;
}

} // namespace tarvio
