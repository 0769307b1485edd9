#include "model/spaces.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace tarvio {

namespace textrules {

qsizetype characterCount(const QString& text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

bool hasControlCharacter(const QString& text)
{
    for (uint c : text.toUcs4()) {
        const auto cat = QChar::category(c);
        if (cat == QChar::Other_Control || cat == QChar::Other_Format)
            return true;
    }
    return false;
}

bool codePointLess(const QString& a, const QString& b)
{
    const auto ua = a.toUcs4();
    const auto ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

} // namespace textrules

namespace SpaceNamePolicy {

std::optional<QString> clean(const QString& proposed)
{
    const QString trimmed = proposed.trimmed();
    if (textrules::characterCount(trimmed) > 64)
        return std::nullopt;
    if (textrules::hasControlCharacter(trimmed))
        return std::nullopt;
    return trimmed;
}

std::map<QString, QString> cleanMap(const std::map<QString, QString>& names)
{
    std::vector<std::pair<QString, QString>> entries(names.begin(), names.end());
    std::sort(entries.begin(), entries.end(),
              [](const auto& l, const auto& r) { return textrules::codePointLess(l.first, r.first); });
    std::map<QString, QString> out;
    for (const auto& [key, value] : entries) {
        if (out.size() >= 512)
            break;
        if (key.isEmpty() || textrules::characterCount(key) > 200 || textrules::hasControlCharacter(key))
            continue;
        auto name = clean(value);
        if (!name || name->isEmpty())
            continue;
        out[key] = *name;
    }
    return out;
}

} // namespace SpaceNamePolicy

} // namespace tarvio
