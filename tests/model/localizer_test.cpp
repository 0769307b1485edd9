#include "model/localizer.h"
#include "Resources/tarvioresources.h"
#include "tests/support/tempfolder.h"

#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

// Set before anything loads the table: a release build must ignore it.
const QString overridePath = [] {
    const QString path = tarvio::test::sourceDir() + QStringLiteral("/Resources/Localizations.json");
    qputenv("TARVIO_LOCALIZATIONS", path.toUtf8());
    return path;
}();

struct ResolutionCase {
    const char* name;
    QString setting;
    QStringList preferred;
    QString expected;
};

class LanguageResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TranslationTable sampleTable()
{
    return {
        {QStringLiteral("de"),
         {{QStringLiteral("Home"), QStringLiteral("Start")},
          {QStringLiteral("About Tarvio"), QStringLiteral("Über Tarvio")},
          {QStringLiteral("Quit"), QStringLiteral("TARVIO beenden")},
          {QStringLiteral("Desktop %d"), QStringLiteral("Schreibtisch %d")}}},
        {QStringLiteral("ru"), {{QStringLiteral("About Tarvio"), QStringLiteral("О Тарвио и Тарвіо — ТАРВИО")}}},
        {QStringLiteral("en"), {{QStringLiteral("this Mac"), QStringLiteral("this computer")}}},
    };
}

} // namespace

TEST_P(LanguageResolutionTest, Resolves)
{
    const auto& c = GetParam();
    EXPECT_EQ(Localizer::resolvedLanguage(c.setting, c.preferred), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Localizer, LanguageResolutionTest,
    ::testing::Values(
        ResolutionCase{"system_pt_PT", "system", {"pt-PT", "en"}, "pt-BR"},
        ResolutionCase{"system_zh_Hant_HK", "system", {"zh-Hant-HK"}, "zh-Hans"},
        ResolutionCase{"system_en_AU", "system", {"en-AU", "de"}, "en"},
        ResolutionCase{"system_de_CH", "system", {"de-CH"}, "de"},
        ResolutionCase{"system_unlisted_first_wins", "system", {"fi-FI", "de-DE"}, "en"},
        ResolutionCase{"system_no_preferences", "system", {}, "en"},
        ResolutionCase{"system_posix_C", "system", {"C"}, "en"},
        ResolutionCase{"explicit_code", "ja", {"de"}, "ja"},
        ResolutionCase{"explicit_region", "sv-SE", {}, "sv"},
        ResolutionCase{"explicit_zh_Hans", "zh-Hans", {}, "zh-Hans"},
        ResolutionCase{"explicit_pt", "pt", {}, "pt-BR"},
        ResolutionCase{"prefix_is_case_sensitive", "DE", {}, "en"},
        ResolutionCase{"unknown", "klingon", {"de"}, "en"},
        ResolutionCase{"empty", "", {}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizerTest, LanguagesAreTheTwentyInPickerOrder)
{
    const auto& list = Localizer::languages();
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.first().code, QStringLiteral("en"));
    EXPECT_EQ(list.at(5).code, QStringLiteral("pt-BR"));
    EXPECT_EQ(list.at(11).code, QStringLiteral("zh-Hans"));
    EXPECT_EQ(list.last().name, QStringLiteral("ไทย"));
}

TEST(LocalizerTest, TranslatesOrFallsBackToEnglish)
{
    const TranslationTable table = sampleTable();
    struct Case {
        const char* name;
        QString english;
        QString language;
        QString expected;
    } cases[] = {
        {"translated", "Home", "de", "Start"},
        {"language_via_system", "Home", "system", "Start"},
        {"placeholder_kept", "Desktop %d", "de-AT", "Schreibtisch %d"},
        {"text_missing", "Files", "de", "Files"},
        {"language_missing", "Home", "fr", "Home"},
        {"language_without_this_text", "Home", "ru", "Home"},
        {"empty_text", "", "de", ""},
        {"linux_wording_in_english", "this Mac", "en", "this computer"},
        {"english_table_only_for_english", "this Mac", "de", "this Mac"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Localizer::translate(c.english, c.language, table, {QStringLiteral("de-DE")}), c.expected);
    }
}

TEST(LocalizerTest, PutsThePublicNameInEveryText)
{
    const TranslationTable table = sampleTable();
    struct Case {
        const char* name;
        QString english;
        QString language;
        QString expected;
    } cases[] = {
        {"untranslated_english", "Allow Accessibility for this Tarvio build.", "en",
         "Allow Accessibility for this Quorvena build."},
        {"translated_latin", "About Tarvio", "de", "Über Quorvena"},
        {"upper_case_latin", "Quit", "de", "QUORVENA beenden"},
        {"cyrillic_forms", "About Tarvio", "ru", "О Quorvena и Quorvena — QUORVENA"},
        {"every_occurrence", "Tarvio, Tarvio", "en", "Quorvena, Quorvena"},
        {"case_sensitive", "tarvio.settings", "en", "tarvio.settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Localizer::translate(c.english, c.language, table, {}), c.expected);
    }
    // A text naming the real folder keeps the internal name, translated or not.
    EXPECT_EQ(Localizer::translateVerbatim("About Tarvio", "de", table, {}), QStringLiteral("Über Tarvio"));
    EXPECT_EQ(Localizer::translateVerbatim("Your photos stay in Pictures/Tarvio.", "en", table, {}),
              QStringLiteral("Your photos stay in Pictures/Tarvio."));
}

TEST(LocalizerTest, MalformedTableIsEmpty)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype languages;
    } cases[] = {
        {"well_formed", R"({"de":{"Home":"Start"},"fr":{}})", 2},
        {"one_numeric_value", R"({"de":{"Home":"Start"},"fr":{"Home":1}})", 0},
        {"language_not_an_object", R"({"de":{"Home":"Start"},"fr":"Accueil"})", 0},
        {"top_level_array", R"([{"de":{}}])", 0},
        {"not_json", R"({"de":)", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Localizer::parseTable(c.bytes).size(), c.languages);
    }
}

// The shipped table: compiled in, and every entry usable.
TEST(LocalizerTest, ShippedTableLoadsFromTheResource)
{
    initResources();
#ifdef QT_NO_DEBUG
    EXPECT_EQ(Localizer::tableSource(), QStringLiteral(":/tarvio/Localizations.json"));
#else
    EXPECT_EQ(Localizer::tableSource(), overridePath);
#endif
    const TranslationTable& table = Localizer::translations();
    ASSERT_FALSE(table.isEmpty());
    EXPECT_EQ(Localizer::translate(QStringLiteral("Settings"), QStringLiteral("de")), QStringLiteral("Einstellungen"));
    EXPECT_EQ(Localizer::translate(QStringLiteral("Home"), QStringLiteral("ar")), QStringLiteral("الرئيسية"));

    QSet<QString> codes;
    for (const auto& language : Localizer::languages())
        codes.insert(language.code);
    const QStringList required = {"de", "fr", "es", "ja", "ar"};
    QSet<QString> allKeys;
    for (auto language = table.begin(); language != table.end(); ++language) {
        EXPECT_TRUE(codes.contains(language.key())) << language.key().toStdString();
        for (auto it = language->begin(); it != language->end(); ++it)
            allKeys.insert(it.key());
    }

    // Placeholders a caller fills in afterwards must survive translation.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|[dsf@]|ld|lld)"));
    auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto m = placeholder.globalMatch(text); m.hasNext();)
            found << m.next().captured();
        found.sort();
        return found;
    };
    for (auto language = table.begin(); language != table.end(); ++language) {
        for (auto it = language->begin(); it != language->end(); ++it) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(language.key(), it.key()).toStdString());
            EXPECT_FALSE(it.key().isEmpty());
            EXPECT_FALSE(it.value().trimmed().isEmpty());
            EXPECT_EQ(it.value(), it.value().trimmed());
            EXPECT_EQ(placeholders(it.value()), placeholders(it.key()));
        }
    }
    for (const QString& code : required) {
        ASSERT_TRUE(table.contains(code)) << code.toStdString();
        for (const QString& key : allKeys)
            EXPECT_TRUE(table[code].contains(key)) << code.toStdString() << " lacks " << key.toStdString();
    }
}

TEST(LocalizerBridgeTest, PublishesLanguageChangesAndTranslatesWithIt)
{
    initResources();
    LocalizerBridge bridge;
    QSignalSpy changed(&bridge, &LocalizerBridge::languageChanged);

    bridge.setLanguage(QStringLiteral("fr"));
    bridge.setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(bridge.resolvedLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(bridge.translate(QStringLiteral("Files")), QStringLiteral("Fichiers"));
    EXPECT_EQ(bridge.translate(QStringLiteral("Files"), QStringLiteral("es")), QStringLiteral("Archivos"));
}
