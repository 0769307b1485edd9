// The emoji catalogue on a fixture folder: all-or-nothing decoding, the
// language fallback and its cache, folding, and the search rules.
#include "features/tools/emojicatalog.h"

#include "tests/support/tempfolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const char* catalog = R"([
 {"id":"1F600","glyph":"😀","name":"grinning face","category":"smileys","variants":{}},
 {"id":"1F44B","glyph":"👋","name":"waving hand","category":"people","variants":{"1":"👋🏻","5":"👋🏿"}},
 {"id":"2615","glyph":"☕","name":"hot beverage","category":"food","variants":{}},
 {"id":"1F1EB-1F1F7","glyph":"🇫🇷","name":"flag: France","category":"flags","variants":{}}
])";
const char* english = R"({"1F600":{"name":"grinning","keywords":["happy","smile"]},
 "2615":{"name":"coffee cup","keywords":["café","drink"]}})";
const char* german = R"({"1F44B":{"name":"winkende Hand","keywords":["Hallo","Tschüss"]},
 "2615":{"name":"Heißgetränk","keywords":["Kaffee"]}})";

class EmojiCatalogTest : public testing::Test {
protected:
    void SetUp() override
    {
        write("catalog.json", catalog);
        write("en.json", english);
        write("de.json", german);
    }
    void write(const char* name, const QByteArray& bytes)
    {
        QFile f(folder.path() + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList ids(const QString& query, EmojiCategory category = EmojiCategory::smileys, const char* lang = "en")
    {
        QStringList out;
        for (const auto& e : EmojiCatalog(folder.path()).search(query, category, QString::fromLatin1(lang)))
            out << e.id;
        return out;
    }
    test::TempFolder folder;
};

TEST_F(EmojiCatalogTest, SearchRules)
{
    const struct {
        const char* query;
        EmojiCategory category;
        const char* language;
        QStringList ids;
    } cases[] = {
        {"  \n", EmojiCategory::flags, "en", {"1F1EB-1F1F7"}},
        {"", EmojiCategory::people, "en", {"1F44B"}},
        {"HAND", EmojiCategory::flags, "en", {"1F44B"}},
        {"cafe", EmojiCategory::smileys, "en", {"2615"}},
        {"CAFÉ DRINK", EmojiCategory::smileys, "en", {"2615"}},
        {"drink cafe", EmojiCategory::smileys, "en", {"2615"}},
        {"ile", EmojiCategory::smileys, "en", {"1F600"}},
        {"ｈａｎｄ", EmojiCategory::smileys, "en", {}},
        {"👋🏿", EmojiCategory::smileys, "en", {"1F44B"}},
        {"tschuss", EmojiCategory::smileys, "de", {"1F44B"}},
        {"kaffee", EmojiCategory::smileys, "de", {"2615"}},
        {"drink", EmojiCategory::smileys, "de", {"2615"}},
        {"coffee", EmojiCategory::smileys, "de", {}},
        {"beverage", EmojiCategory::smileys, "de", {"2615"}},
        {"smile", EmojiCategory::smileys, "xx", {"1F600"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(QString::fromUtf8(c.query), c.category, c.language), c.ids) << c.query << " " << c.language;
}

TEST_F(EmojiCatalogTest, NamesTonesAndTheLanguageCache)
{
    EmojiCatalog cat(folder.path());
    ASSERT_EQ(cat.entries().size(), 4);
    const PaletteEmoji& hand = cat.entries()[1];
    EXPECT_EQ(hand.glyphForTone(0), QString::fromUtf8("👋"));
    EXPECT_EQ(hand.glyphForTone(5), QString::fromUtf8("👋🏿"));
    EXPECT_EQ(hand.glyphForTone(3), QString::fromUtf8("👋")) << "no variant for that tone";
    EXPECT_EQ(cat.name(hand, QStringLiteral("de")), QStringLiteral("winkende Hand"));
    EXPECT_EQ(cat.name(hand, QStringLiteral("en")), QStringLiteral("waving hand")) << "no annotation: catalogue name";
    EXPECT_EQ(cat.name(cat.entries()[0], QStringLiteral("pt-BR")), QStringLiteral("grinning face"))
        << "a supported language without a file has no table";
    EXPECT_EQ(cat.name(cat.entries()[0], QStringLiteral("xx")), QStringLiteral("grinning")) << "unsupported: English";
    write("en.json", "{}");
    EXPECT_EQ(cat.name(cat.entries()[0], QStringLiteral("xx")), QStringLiteral("grinning")) << "read once";
}

TEST_F(EmojiCatalogTest, OneBadEntryEmptiesTheWholeFile)
{
    const char* bad[] = {
        R"([{"id":"1","glyph":"a","name":"a","category":"smileys","variants":{}},
            {"id":"2","glyph":"b","name":"b","category":"components","variants":{}}])",
        R"([{"id":"1","glyph":"a","name":"a","category":"smileys"}])",
        R"([{"id":"1","glyph":"a","name":"a","category":"smileys","variants":{"1":2}}])",
        "not json",
    };
    for (const char* b : bad) {
        write("catalog.json", b);
        EXPECT_TRUE(EmojiCatalog(folder.path()).entries().isEmpty()) << b;
    }
    write("catalog.json", catalog);
    write("de.json", R"({"1F44B":{"name":"x"}})");
    EmojiCatalog cat(folder.path());
    EXPECT_EQ(cat.name(cat.entries()[1], QStringLiteral("de")), QStringLiteral("waving hand"));
    EXPECT_TRUE(EmojiCatalog(folder.path() + QStringLiteral("/missing")).entries().isEmpty());
}

TEST(EmojiFolding, CaseAndDiacriticsGoWidthStays)
{
    EXPECT_EQ(foldedForEmojiSearch(QStringLiteral("CAFÉ Straße")), QStringLiteral("cafe strasse"));
    EXPECT_EQ(foldedForEmojiSearch(QStringLiteral("ｈａｎｄ")), QStringLiteral("ｈａｎｄ"));
}

} // namespace
