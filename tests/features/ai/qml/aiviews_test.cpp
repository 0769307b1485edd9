#include "features/ai/assistant/aicontroller.h"
#include "features/ai/qml/aiusagetext.h"
#include "features/ai/qml/aiusageview.h"
#include "features/ai/qml/assistantview.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

struct Rig {
    MemoryDefaultsDomains domains;
    FakeClock clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0))};
    FakeIslandContext island;
    QString settingsPage;
    FakeSecretStore secrets;
    FakeHttpTransport http;
    FakePasteboard pasteboard;
    AIUsageLedger ledger{domains.standard(), island, clock};
    AIController ai{domains.standard(), secrets, http, &ledger};
    AssistantView assistant{ai, island, &pasteboard, [this](const QString& page) { settingsPage = page; }};
    AIUsageView usage{island, ledger, english};

    ReportedAIUsage record(QString model, qint64 input, qint64 output, QString day = QStringLiteral("2026-03-04"))
    {
        return {std::move(day), QStringLiteral("api.openai.com"), std::move(model), input, output, std::nullopt};
    }
};

TEST(AssistantView, ProviderLabels)
{
    const struct {
        const char* typed;
        std::optional<QString> label;
    } cases[] = {
        {"https://openrouter.ai/api/v1", QStringLiteral("OpenRouter")},
        {"http://localhost:11434/openrouter.ai", QStringLiteral("OpenRouter")}, // OpenRouter comes first
        {"http://localhost:11434/v1", QStringLiteral("Ollama")},
        {"http://127.0.0.1:8080/v1", QStringLiteral("Ollama")},
        {"https://api.openai.com/v1", QStringLiteral("OpenAI")},
        {"https://API.OPENAI.COM/v1", QStringLiteral("api.openai.com")}, // case-sensitive tests, then the host
        {"http://[::1]:11434/v1", QStringLiteral("::1")},
        {"https://llm.example.org/v1", QStringLiteral("llm.example.org")},
        {"  https://api.openai.com/v1", QStringLiteral("OpenAI")}, // as typed, not trimmed
        {"not a url", std::nullopt},
        {"", std::nullopt},
        {"/just/a/path", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssistantView::providerName(QString::fromUtf8(c.typed)), c.label) << c.typed;
}

TEST(AssistantView, LabelSendStateTemplatesAndConnectionPage)
{
    Rig rig;
    EXPECT_EQ(rig.assistant.provider(), QStringLiteral("OpenAI"));
    rig.ai.setBaseURL(QStringLiteral("nonsense"));
    EXPECT_FALSE(rig.assistant.providerIsName());
    EXPECT_EQ(rig.assistant.provider(), QStringLiteral("AI connection"));

    EXPECT_FALSE(rig.assistant.sendEnabled());
    rig.ai.setPrompt(QStringLiteral(" \n\t"));
    EXPECT_FALSE(rig.assistant.sendEnabled());
    rig.ai.setPrompt(QStringLiteral(" "));
    rig.assistant.applyTemplate(QStringLiteral("Summarize"));
    EXPECT_EQ(rig.ai.prompt(), QStringLiteral("Summarize:\n "));
    rig.ai.setPrompt(QString());
    rig.assistant.applyTemplate(QStringLiteral("Summarize"));
    rig.assistant.applyTemplate(QStringLiteral("Summarize"));
    EXPECT_EQ(rig.ai.prompt(), QStringLiteral("Summarize:\nSummarize:\n"));
    EXPECT_TRUE(rig.assistant.sendEnabled());

    rig.assistant.openConnectionSettings();
    EXPECT_EQ(rig.settingsPage, QStringLiteral("AI connection"));
    EXPECT_EQ(rig.island.settingsOpened, 1);
}

TEST(AssistantView, SendOrCancelFollowsTheController)
{
    Rig rig;
    rig.ai.setBaseURL(QStringLiteral("http://localhost:11434/v1"));
    rig.ai.setPrompt(QStringLiteral("question"));
    rig.assistant.sendOrCancel();
    ASSERT_TRUE(rig.ai.busy());
    EXPECT_TRUE(rig.assistant.sendEnabled()); // Cancel stays available
    EXPECT_FALSE(rig.assistant.showsText());
    rig.assistant.sendOrCancel();
    EXPECT_FALSE(rig.ai.busy());
    ASSERT_EQ(rig.http.calls.size(), 1u);
    EXPECT_TRUE(rig.http.calls[0]->cancelled);

    rig.assistant.sendOrCancel();
    ASSERT_TRUE(rig.http.reply(200, R"({"choices":[{"message":{"content":"  42\n"}}]})"));
    EXPECT_EQ(rig.ai.response(), QStringLiteral("  42\n"));
    EXPECT_TRUE(rig.assistant.showsText());

    // An error wins over nothing and shows as text too.
    rig.ai.setBaseURL(QStringLiteral("http://192.168.1.2/v1"));
    rig.assistant.sendOrCancel();
    EXPECT_TRUE(rig.ai.hasError());
    EXPECT_TRUE(rig.assistant.showsText());
}

TEST(AssistantView, ClipboardButtons)
{
    Rig rig;
    rig.ai.setPrompt(QStringLiteral("old"));
    rig.pasteboard.copyFromElsewhere({{PasteboardType::plainText, QByteArray("pasted ✓")}});
    rig.assistant.paste();
    EXPECT_EQ(rig.ai.prompt(), QStringLiteral("pasted ✓"));

    // An image, or nothing at all, empties the prompt.
    rig.pasteboard.copyFromElsewhere({{PasteboardType::png, QByteArray("\x89PNG")}});
    rig.assistant.paste();
    EXPECT_EQ(rig.ai.prompt(), QString());
    rig.ai.setPrompt(QStringLiteral("old"));
    rig.pasteboard.setUnresponsive(true);
    rig.assistant.paste();
    EXPECT_EQ(rig.ai.prompt(), QString());
    rig.pasteboard.setUnresponsive(false);

    // Copy takes the answer only, never an error text.
    const int writes = rig.pasteboard.writeCount();
    rig.assistant.copyResponse();
    EXPECT_EQ(rig.pasteboard.writeCount(), writes);
    rig.ai.setBaseURL(QStringLiteral("http://localhost/v1"));
    rig.ai.setPrompt(QStringLiteral("q"));
    rig.ai.send();
    ASSERT_TRUE(rig.http.reply(200, R"({"choices":[{"message":{"content":"the answer"}}]})"));
    rig.assistant.copyResponse();
    EXPECT_EQ(rig.pasteboard.items().value(PasteboardType::plainText), QByteArray("the answer"));
    EXPECT_EQ(rig.pasteboard.types(), QStringList{PasteboardType::plainText});
}

TEST(AIUsageView, BudgetEntries)
{
    Rig rig;
    EXPECT_EQ(rig.usage.budgetText(), QStringLiteral("100,000"));
    const struct {
        const char* entry;
        double stored;
    } cases[] = {
        {"500", 1000},        {"20,000,000", 10000000}, {"250,000", 250000}, {"-3", 1000},
        {"250000", 250000},   {" 1500.5 ", 1500.5},     {"abc", 1500.5},     {"12abc", 1500.5},
        {"", 1500.5},
    };
    for (const auto& c : cases) {
        rig.usage.commitBudget(QString::fromUtf8(c.entry));
        EXPECT_EQ(rig.island.settings().extra.usageBudget, c.stored) << c.entry;
    }
    EXPECT_EQ(AIUsageView::heldBudget(std::numeric_limits<double>::infinity()), 100000);
    EXPECT_EQ(AIUsageView::heldBudget(std::nan("")), 100000);

    // The field reads and writes in the locale's own form.
    AIUsageView inGerman(rig.island, rig.ledger, german);
    inGerman.commitBudget(QStringLiteral("250.000"));
    EXPECT_EQ(rig.island.settings().extra.usageBudget, 250000);
    EXPECT_EQ(inGerman.budgetText(), QStringLiteral("250.000"));
}

TEST(AIUsageView, ShowUsageTabSwitch)
{
    Rig rig;
    const QString usage = QStringLiteral("AI usage");
    EXPECT_FALSE(rig.usage.showUsageTab()); // hidden by default
    rig.usage.setShowUsageTab(true);
    EXPECT_FALSE(rig.island.settings().hiddenTabs.contains(usage));
    EXPECT_TRUE(rig.usage.showUsageTab());
    QStringList before = rig.island.settings().hiddenTabs;
    rig.usage.setShowUsageTab(false);
    before.append(usage);
    EXPECT_EQ(rig.island.settings().hiddenTabs, before); // appended after the others

    const QStringList twice = {usage, QStringLiteral("Stocks"), usage, QStringLiteral("Emoji")};
    EXPECT_EQ(AIUsageView::hiddenTabsWithUsage(twice, true), (QStringList{QStringLiteral("Stocks"), QStringLiteral("Emoji")}));
}

TEST(AIUsageView, SwitchesWriteOneFieldEach)
{
    Rig rig;
    const struct {
        void (AIUsageView::*set)(bool);
        bool ExtraPreferences::*field;
    } switches[] = {
        {&AIUsageView::setCodexUsage, &ExtraPreferences::codexUsage},
        {&AIUsageView::setClaudeUsage, &ExtraPreferences::claudeUsage},
        {&AIUsageView::setQuotaAlerts, &ExtraPreferences::quotaAlerts},
        {&AIUsageView::setUsageAlerts, &ExtraPreferences::usageAlerts},
    };
    for (const auto& s : switches) {
        TarvioSettings expected = rig.island.settings();
        expected.extra.*s.field = !(expected.extra.*s.field);
        int signalled = 0;
        QObject::connect(&rig.usage, &AIUsageView::settingsChanged, [&] { ++signalled; });
        (rig.usage.*s.set)(expected.extra.*s.field);
        EXPECT_EQ(rig.island.settings(), expected);
        EXPECT_GE(signalled, 1);
    }
}

TEST(AIUsageView, TodaysTotalBarAndLastSixRows)
{
    Rig rig;
    EXPECT_TRUE(rig.usage.todayEmpty());
    EXPECT_EQ(rig.usage.totalText(), QStringLiteral("0"));
    EXPECT_EQ(rig.usage.barValue(), 0);
    EXPECT_TRUE(rig.usage.rows().isEmpty());

    std::vector<ReportedAIUsage> records;
    records.push_back(rig.record(QStringLiteral("yesterday"), 90000, 0, QStringLiteral("2026-03-03")));
    for (int i = 0; i < 10; ++i)
        records.push_back(rig.record(QStringLiteral("model-%1").arg(i), 1000 * i, 234));
    rig.ledger.setRecords(records);
    EXPECT_FALSE(rig.usage.todayEmpty());
    EXPECT_EQ(rig.usage.total(), 45000 + 2340); // yesterday's record is not counted
    EXPECT_EQ(rig.usage.totalText(), QStringLiteral("47,340"));
    const QVariantList rows = rig.usage.rows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows.front().toMap().value(QStringLiteral("model")), QStringLiteral("model-4"));
    EXPECT_EQ(rows.back().toMap().value(QStringLiteral("model")), QStringLiteral("model-9")); // newest last
    EXPECT_EQ(rows.back().toMap().value(QStringLiteral("tokens")), QStringLiteral("9,234"));

    // Over the budget the bar stays full.
    rig.usage.commitBudget(QStringLiteral("1000"));
    EXPECT_EQ(rig.usage.barValue(), 1000);

    // Deleting the history shows 0 at once.
    int changed = 0;
    QObject::connect(&rig.usage, &AIUsageView::usageChanged, [&] { ++changed; });
    rig.usage.deleteHistory();
    EXPECT_GE(changed, 1);
    EXPECT_EQ(rig.usage.totalText(), QStringLiteral("0"));
    EXPECT_EQ(rig.domains.standard().dataValue(QStringLiteral("tarvio.aiUsage")), QByteArray("[]"));

    // Counts whose sum does not fit are shown at the largest value.
    rig.ledger.setRecords({rig.record(QStringLiteral("huge"), std::numeric_limits<qint64>::max(), 5)});
    EXPECT_EQ(rig.usage.rows().front().toMap().value(QStringLiteral("tokens")),
              aiusagetext::count(std::numeric_limits<qint64>::max(), english));
}

TEST(AIUsageText, LocaleForms)
{
    EXPECT_EQ(aiusagetext::count(1234567, english), QStringLiteral("1,234,567"));
    EXPECT_EQ(aiusagetext::count(1234567, german), QStringLiteral("1.234.567"));
    EXPECT_EQ(aiusagetext::parseNumber(QStringLiteral("1,5"), german), 1.5);
    EXPECT_EQ(aiusagetext::parseNumber(QStringLiteral("1,5x"), german), std::nullopt);
    const QDateTime moment(QDate(2026, 12, 15), QTime(17, 5));
    EXPECT_EQ(aiusagetext::timeOfDay(moment, english), QStringLiteral("5:05\u202fPM"));
    EXPECT_EQ(aiusagetext::dateAndTime(moment, english), QStringLiteral("Dec 15, 2026, 5:05\u202fPM"));
    EXPECT_EQ(aiusagetext::dateAndTime(QDateTime(), english), QString());
}

} // namespace
