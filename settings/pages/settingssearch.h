#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

namespace tarvio {

// One setting the sidebar's search finds: its row title and page (English,
// a page id) and lower-case English search words.
struct SettingsSearchEntry {
    QString title;
    QString page;
    QStringList keywords;

    // "<page>:<title>", unique in the index.
    QString identifier() const { return page + QLatin1Char(':') + title; }
    bool operator==(const SettingsSearchEntry&) const = default;
};

class SettingsSearchIndex {
public:
    using Localize = std::function<QString(const QString& english)>;

    SettingsSearchIndex() = delete;

    // The 130 searchable settings of the pages' descriptors, by rank; their
    // order is the order of results.
    static const QList<SettingsSearchEntry>& entries();

    // Every entry whose title, page or a keyword, as "<English> <translation>"
    // (each side trimmed and folded), contains the trimmed, folded query;
    // in table order, each once, without a limit. Nothing for an empty query.
    // Folding follows `locale` (the system's), not the interface language.
    static QList<SettingsSearchEntry> results(const QString& query, const Localize& localize,
                                              const QLocale& locale = QLocale::system());
};

// Case- and accent-insensitive form of a text: full case folding (Turkic
// dotted and dotless i for Turkish and Azerbaijani), canonical decomposition,
// nonspacing marks dropped.
QString foldForSearch(const QString& text, const QLocale& locale);
bool usesTurkicCaseFolding(const QLocale& locale);

} // namespace tarvio
