#include "settings/pages/settingspageroute.h"
#include "settings/pages/settingspagetable.h"

#include <QSet>
#include <set>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

TEST(SettingsPageTable, ThirtySevenUniquePagesInTableOrder)
{
    const auto& table = settingsPageTable();
    ASSERT_EQ(table.size(), 37);
    QSet<QString> ids;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const SettingsPageEntry& entry = table[i];
        ids.insert(entry.id);
        EXPECT_FALSE(entry.configurationPage.has_value()) << entry.id.toStdString();
        EXPECT_FALSE(entry.symbol.isEmpty());
        EXPECT_FALSE(entry.detail.isEmpty());
        EXPECT_EQ(entry.section.isEmpty(), i < 2) << entry.id.toStdString();
        // The enum names the rows in the same order.
        EXPECT_EQ(settingsPageId(static_cast<SettingsPage>(i)), entry.id);
        EXPECT_EQ(settingsPageFromId(entry.id), static_cast<SettingsPage>(i));
    }
    EXPECT_EQ(ids.size(), 37);
    EXPECT_EQ(settingsPageId(kInitialSettingsPage), QStringLiteral("Features"));
}

TEST(SettingsPageTable, RowsAsWritten)
{
    struct Row {
        int index;
        const char* id;
        const char* symbol;
        const char* color;
        const char* section;
    };
    const Row rows[] = {
        {0, "Features", "rectangle.stack.fill", "mint", ""},
        {6, "Lock Screen & Privacy", "lock.display", "indigo", "NOTCH"},
        {12, "Weather", "cloud.sun.fill", "cyan", "MEDIA & INFORMATION"},
        {24, "Windows & spaces", "rectangle.split.2x1", "blue", "DESKTOP"},
        {28, "Caffeine", "cup.and.saucer.fill", "brown", "SYSTEM"},
        {31, "Files & notes", "shippingbox.fill", "cyan", "TARVIO"},
        {34, "Keyboard shortcuts", "keyboard", "cyan", "SYSTEM"},
        {36, "Privacy", "hand.raised.fill", "blue", "TARVIO"},
    };
    for (const Row& r : rows) {
        const SettingsPageEntry& e = settingsPageTable().at(r.index);
        EXPECT_EQ(e.id, QString::fromUtf8(r.id));
        EXPECT_EQ(e.symbol, QString::fromUtf8(r.symbol));
        EXPECT_EQ(e.color, QString::fromUtf8(r.color));
        EXPECT_EQ(e.section, QString::fromUtf8(r.section));
    }
    // Shared icons.
    EXPECT_EQ(settingsPageEntry(SettingsPage::permissions).symbol, settingsPageEntry(SettingsPage::privacy).symbol);
    EXPECT_EQ(settingsPageEntry(SettingsPage::aiUsage).symbol, settingsPageEntry(SettingsPage::aiConnection).symbol);
}

TEST(SettingsPageTable, LookupIsExact)
{
    for (const char* id : {"Parlo", "Windows & spaces", "Lock Screen & Privacy", "Weather"})
        EXPECT_NE(findSettingsPage(QString::fromUtf8(id)), nullptr) << id;
    EXPECT_EQ(findSettingsPage(QStringLiteral("Weather")), &settingsPageTable().at(12));
    for (const char* id : {"", "general", "General ", "Windows & Spaces", "Lock screen & privacy"}) {
        EXPECT_EQ(findSettingsPage(QString::fromUtf8(id)), nullptr) << id;
        EXPECT_FALSE(settingsPageFromId(QString::fromUtf8(id)).has_value()) << id;
    }
    EXPECT_EQ(settingsPageTitle(QStringLiteral("Lock Screen & Privacy")), QStringLiteral("Lock Screen"));
    EXPECT_EQ(settingsPageTitle(QStringLiteral("Privacy")), QStringLiteral("Privacy"));
}

TEST(SettingsPageTable, ProviderGuess)
{
    struct Case {
        std::optional<QString> stored;
        const char* provider;
    };
    const Case cases[] = {
        {std::nullopt, "OpenAI"},
        {QStringLiteral("http://127.0.0.1:11434/v1/chat"), "Ollama"},
        {QStringLiteral("http://localhost:8080"), "Ollama"},
        {QStringLiteral("https://openrouter.ai/api/v1?via=localhost"), "OpenRouter"},
        {QStringLiteral("http://LOCALHOST:8080"), "Custom"},
        {QStringLiteral("http://LOCALHOST/api.openai.com"), "OpenAI"},
        {QStringLiteral("https://api.openai.com/v1"), "OpenAI"},
        {QStringLiteral("https://example.org/v1"), "Custom"},
        {QString(), "Custom"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guessAiProvider(c.stored), QString::fromLatin1(c.provider))
            << c.stored.value_or(QStringLiteral("<absent>")).toStdString();
}

TEST(SettingsPageRoute, EveryPageOfTheTableHasItsOwnRoute)
{
    std::set<SettingsPageRouteKind> kinds;
    int extended = 0;
    for (const SettingsPageEntry& page : settingsPageTable()) {
        const SettingsPageRoute route = SettingsPageRoute::resolve(page.id);
        EXPECT_NE(route.kind, SettingsPageRouteKind::fallback) << page.id.toStdString();
        if (route.kind == SettingsPageRouteKind::extended) {
            ++extended;
            EXPECT_EQ(route.extendedPage, page.id);
        } else {
            kinds.insert(route.kind);
        }
    }
    EXPECT_EQ(extended, 9);
    EXPECT_EQ(kinds.size(), 28);
}

TEST(SettingsPageRoute, ExactTextOrFallback)
{
    using K = SettingsPageRouteKind;
    struct Case {
        QString id;
        K kind;
    };
    const Case cases[] = {
        {QStringLiteral("Features"), K::features},
        {QStringLiteral("Now playing"), K::music},
        {QStringLiteral("Quick Search"), K::quickSearch},
        {QStringLiteral("Lock Screen & Privacy"), K::lockScreen},
        {QStringLiteral("Windows & spaces"), K::spaces},
        {QStringLiteral("AI connection"), K::ai},
        {QStringLiteral("Calls & messages"), K::extended},
        {QStringLiteral("Stocks"), K::extended},
        // Canonically the same text as "Knock".
        {QString(QChar(0x212A)) + QStringLiteral("nock"), K::extended},
        {QString(), K::fallback},
        {QStringLiteral("No such page"), K::fallback},
        {QStringLiteral("General "), K::fallback},
        {QStringLiteral("general"), K::fallback},
        {QStringLiteral("Windows & Spaces"), K::fallback},
        {QStringLiteral("lock screen & privacy"), K::fallback},
        {QStringLiteral("knock"), K::fallback},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPageRoute::resolve(c.id).kind, c.kind) << c.id.toStdString();
    EXPECT_EQ(SettingsPageRoute::resolve(QStringLiteral("Stocks")).extendedPage, QStringLiteral("Stocks"));
    EXPECT_EQ(SettingsPageRoute::resolve(QStringLiteral("nope")).shownPage(), K::about);
    EXPECT_EQ(routeName(K::captureAndFiles), QStringLiteral("captureAndFiles"));
    EXPECT_EQ(routeName(K::extended), QStringLiteral("extended"));
}

} // namespace
} // namespace tarvio
