// bench_tools_emoji <catalogue folder>: medians of one palette search over
// every entry and of a plain substring scan of the entries' joined texts.
#include "features/tools/emojicatalog.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvio;

namespace {

template <class Fn>
double medianMicroseconds(Fn fn, int runs = 201)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        fn();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[runs / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_tools_emoji <catalogue folder>\n");
        return 2;
    }
    EmojiCatalog catalog(QString::fromLocal8Bit(argv[1]));
    if (catalog.entries().isEmpty()) {
        std::fprintf(stderr, "no catalogue in %s\n", argv[1]);
        return 1;
    }
    const QString language = QStringLiteral("de");
    const EmojiAnnotations local = catalog.annotations(language);
    const EmojiAnnotations english = catalog.annotations(QStringLiteral("en"));
    QStringList joined;
    for (const PaletteEmoji& e : catalog.entries()) {
        const auto l = local.value(e.id);
        joined << QStringList{e.glyph, e.name, l.name, l.keywords.join(' '), english.value(e.id).keywords.join(' ')}
                      .join(' ');
    }
    const QString query = QStringLiteral("hand");
    qsizetype found = 0;
    const double scan = medianMicroseconds([&] {
        found = std::count_if(joined.begin(), joined.end(), [&](const QString& t) { return t.contains(query); });
    });
    catalog.search(query, EmojiCategory::smileys, language); // the first search folds the texts once
    qsizetype matched = 0;
    const double search = medianMicroseconds([&] { matched = catalog.search(query, EmojiCategory::smileys, language).size(); });
    std::printf("entries %lld\n", static_cast<long long>(catalog.entries().size()));
    std::printf("plain scan   median %8.1f us (%lld found)\n", scan, static_cast<long long>(found));
    std::printf("search       median %8.1f us (%lld matched)\n", search, static_cast<long long>(matched));
    std::printf("ratio        %.2f (at most 2)\n", search / scan);
    return search <= 2 * scan ? 0 : 1;
}
