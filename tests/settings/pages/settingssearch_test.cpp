#include "settings/pages/settingspagetable.h"
#include "settings/pages/settingssearch.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

QString english_(const QString& text) { return text; }

// The positions (1-based) of the results in the index.
QList<int> rows(const QList<SettingsSearchEntry>& results)
{
    QList<int> out;
    for (const SettingsSearchEntry& r : results)
        out.append(int(SettingsSearchIndex::entries().indexOf(r)) + 1);
    return out;
}

QList<int> search(const QString& query, const SettingsSearchIndex::Localize& localize = english_,
                  const QLocale& locale = english)
{
    return rows(SettingsSearchIndex::results(query, localize, locale));
}

TEST(SettingsSearchIndex, UniqueIdentitiesOnKnownPages)
{
    const auto& entries = SettingsSearchIndex::entries();
    ASSERT_EQ(entries.size(), 130);
    QSet<QString> identities;
    QSet<QString> pages;
    for (const SettingsSearchEntry& e : entries) {
        identities.insert(e.identifier());
        pages.insert(e.page);
        EXPECT_NE(findSettingsPage(e.page), nullptr) << e.page.toStdString();
        EXPECT_FALSE(e.keywords.isEmpty()) << e.title.toStdString();
        for (const QString& k : e.keywords)
            EXPECT_EQ(k, k.toLower()) << k.toStdString();
    }
    EXPECT_EQ(identities.size(), 130);
    EXPECT_EQ(pages.size(), 36);
    EXPECT_FALSE(pages.contains(QStringLiteral("Weather")));
    EXPECT_EQ(entries.first().identifier(), QStringLiteral("Windows & spaces:Window Snap"));
    EXPECT_EQ(entries.last().title, QStringLiteral("About Tarvio"));
}

TEST(SettingsSearchIndex, QueriesInTableOrder)
{
    struct Case {
        QString query;
        QList<int> rows;
    };
    const Case cases[] = {
        {QStringLiteral("hotkey"), {20, 28, 84}},
        {QStringLiteral("lock mac"), {80}},
        {QStringLiteral("weather"), {51, 52, 53}},
        {QStringLiteral("fullscreen"), {30, 31, 65, 76}},
        {QStringLiteral("FULLSCREEN"), {30, 31, 65, 76}},
        {QStringLiteral("  \n fullscreen \t"), {30, 31, 65, 76}},
        // Blanks inside the query stay and must match.
        {QStringLiteral("lock  mac"), {}},
        // A page id finds every entry of the page, whatever the titles.
        {QStringLiteral("calls & messages"), {3, 4}},
        // Two entries titled "Focus" on different pages, both, in order.
        {QStringLiteral("focus"), {7, 51, 55, 102, 106, 110}},
        // Accents and case folded on both sides.
        {QStringLiteral("CÉLSIUS"), {53}},
        {QStringLiteral("Fahrénheit"), {53}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search(c.query), c.rows) << c.query.toStdString();
}

TEST(SettingsSearchIndex, EmptyOrBlankQueryFindsNothing)
{
    for (const QString& q : {QString(), QStringLiteral(" "), QStringLiteral(" \n\t\r ")})
        EXPECT_TRUE(search(q).isEmpty()) << q.toStdString();
}

TEST(SettingsSearchIndex, TranslationsAndTheJointMatch)
{
    // "Caffeine" has no translation here: its match text is "caffeine caffeine",
    // so a query across the joint finds it.
    EXPECT_EQ(search(QStringLiteral("caffeine caff")), (QList<int>{117}));
    // A query in the interface language finds the entry through its translation.
    const auto german = [](const QString& english) {
        if (english == QLatin1String("Brightness"))
            return QStringLiteral("Helligkeit");
        if (english == QLatin1String("Battery"))
            return QStringLiteral(" Akku ");
        return english;
    };
    EXPECT_EQ(search(QStringLiteral("helligkeit"), german), (QList<int>{66}));
    // Trimmed translation: the English end, one blank, then the translation.
    EXPECT_EQ(search(QStringLiteral("battery akku"), german), (QList<int>{118, 119, 120, 121}));
    // English still finds it in another language.
    EXPECT_EQ(search(QStringLiteral("brightness"), german), (QList<int>{66}));
}

TEST(SettingsSearchIndex, TurkicLocaleStillFindsTheEnglishTitles)
{
    const auto identity = [](const QString& english) { return english; };
    for (const QLocale locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Azerbaijani)}) {
        for (const QString query : {QStringLiteral("idle"), QStringLiteral("Idle"), QStringLiteral("IDLE")}) {
            const auto found = SettingsSearchIndex::results(query, identity, locale);
            const bool idleTimeout = std::any_of(found.begin(), found.end(), [](const SettingsSearchEntry& e) {
                return e.title == QLatin1String("Idle timeout");
            });
            EXPECT_TRUE(idleTimeout) << query.toStdString() << " in " << locale.name().toStdString();
        }
    }
    // A translation still folds by its own language's rules.
    const auto turkishTitle = [](const QString& english) {
        return english == QLatin1String("Idle timeout") ? QStringLiteral("BEKLEME SÜRESİ") : english;
    };
    const auto found = SettingsSearchIndex::results(QStringLiteral("süresi"), turkishTitle,
                                                    QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_FALSE(found.isEmpty());
}

TEST(SettingsSearchFolding, CaseMarksAndTurkicI)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    struct Case {
        QString text;
        QLocale locale;
        QString folded;
    };
    const Case cases[] = {
        {QStringLiteral("Crème Brûlée"), english, QStringLiteral("creme brulee")},
        {QString::fromUtf8("Stra\xc3\x9f" "e"), english, QStringLiteral("strasse")}, // full folding
        {QStringLiteral("e\u0301"), english, QStringLiteral("e")},                   // decomposed input
        {QStringLiteral("\u0130stanbul"), english, QStringLiteral("istanbul")},
        {QStringLiteral("\u0130stanbul"), turkish, QStringLiteral("istanbul")},
        {QStringLiteral("ISPARTA"), turkish, QStringLiteral("\u0131sparta")},
        {QStringLiteral("ISPARTA"), english, QStringLiteral("isparta")},
        {QStringLiteral("Ünïcödé 😀"), english, QStringLiteral("unicode 😀")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldForSearch(c.text, c.locale), c.folded) << c.text.toStdString();
    EXPECT_TRUE(usesTurkicCaseFolding(QLocale(QLocale::Azerbaijani)));
    EXPECT_FALSE(usesTurkicCaseFolding(english));
}

} // namespace
} // namespace tarvio
