#include "settings/pages/tarvio/aiconnectionpage.h"

#include "features/ai/assistant/aicontroller.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString service = QString::fromLatin1(APIKeyStore::service);

struct Rig {
    MemoryDefaults defaults;
    FakeSecretStore secrets;
    FakeHttpTransport http;
    std::unique_ptr<AIController> ai;
    std::unique_ptr<AIConnectionPage> page;

    explicit Rig(std::optional<QString> saved = std::nullopt)
    {
        if (saved)
            defaults.setString(QStringLiteral("ai.baseURL"), *saved);
        ai = std::make_unique<AIController>(defaults, secrets, http, nullptr);
        page = std::make_unique<AIConnectionPage>(ai.get());
    }
};

TEST(AIConnectionPage, ProviderFollowsTheSavedAddressNotTheLiveOne)
{
    const QList<std::pair<std::optional<QString>, const char*>> cases = {
        {std::nullopt, "OpenAI"},
        {QStringLiteral("https://openrouter.ai/api/v1"), "OpenRouter"},
        {QStringLiteral("http://127.0.0.1:8080/any/path"), "Ollama"},
        {QStringLiteral("http://localhost:1234"), "Ollama"},
        {QStringLiteral("https://llm.example.org/v1"), "Custom"},
    };
    for (const auto& [saved, provider] : cases) {
        Rig rig(saved);
        EXPECT_EQ(rig.page->provider(), QString::fromLatin1(provider)) << saved.value_or("none").toStdString();
    }
    // An unsaved preset changes the controller, not what a new page shows.
    Rig rig;
    rig.page->setProvider(QStringLiteral("OpenRouter"));
    EXPECT_EQ(rig.ai->baseURL(), QStringLiteral("https://openrouter.ai/api/v1"));
    AIConnectionPage again(rig.ai.get());
    EXPECT_EQ(again.provider(), QStringLiteral("OpenAI"));
}

TEST(AIConnectionPage, PresetsSetAddressAndModelAndEmptyTheKey)
{
    Rig rig;
    struct Case {
        const char* provider;
        const char* address;
        const char* model;
    };
    const Case cases[] = {
        {"Ollama", "http://localhost:11434/v1", "llama3.2"},
        {"OpenRouter", "https://openrouter.ai/api/v1", "openai/gpt-4.1-mini"},
        {"OpenAI", "https://api.openai.com/v1", "gpt-4.1-mini"},
    };
    for (const Case& c : cases) {
        rig.page->setApiKey(QStringLiteral("typed"));
        rig.page->setProvider(QString::fromLatin1(c.provider));
        EXPECT_EQ(rig.ai->baseURL(), QString::fromLatin1(c.address));
        EXPECT_EQ(rig.ai->model(), QString::fromLatin1(c.model));
        EXPECT_TRUE(rig.page->apiKey().isEmpty()) << c.provider;
    }
    // Custom keeps what the fields hold, but still empties the key.
    rig.ai->setBaseURL(QStringLiteral("https://llm.example.org/v1"));
    rig.page->setApiKey(QStringLiteral("typed"));
    rig.page->setProvider(QStringLiteral("Custom"));
    EXPECT_EQ(rig.ai->baseURL(), QStringLiteral("https://llm.example.org/v1"));
    EXPECT_EQ(rig.ai->model(), QStringLiteral("gpt-4.1-mini"));
    EXPECT_TRUE(rig.page->apiKey().isEmpty());
    EXPECT_EQ(rig.page->providerOptions().size(), 4);
}

TEST(AIConnectionPage, SaveStoresTheTrimmedKeyUnderTheNormalisedAddress)
{
    Rig rig;
    rig.ai->setBaseURL(QStringLiteral("  https://llm.example.org/v1/ "));
    rig.ai->setModel(QStringLiteral("m1"));
    rig.page->setApiKey(QStringLiteral(" sk-123\n"));
    rig.page->save();
    EXPECT_TRUE(rig.page->apiKey().isEmpty());
    EXPECT_EQ(rig.secrets.items.value({service, QStringLiteral("https://llm.example.org/v1")}), "sk-123");
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.baseURL")), QStringLiteral("  https://llm.example.org/v1/ "));
    EXPECT_EQ(rig.ai->configurationStatus(), QStringLiteral("Connection settings saved"));

    // An empty key field keeps the stored key; an empty model is refused
    // before anything is written; a refused save still empties the field.
    rig.page->save();
    EXPECT_EQ(rig.secrets.items.size(), 1);
    rig.ai->setModel(QStringLiteral(" \n"));
    rig.page->setApiKey(QStringLiteral("other"));
    rig.page->save();
    EXPECT_TRUE(rig.page->apiKey().isEmpty());
    EXPECT_NE(rig.ai->configurationStatus(), QStringLiteral("Connection settings saved"));
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.model")), QStringLiteral("m1"));
    EXPECT_EQ(rig.secrets.items.value({service, QStringLiteral("https://llm.example.org/v1")}), "sk-123");

    rig.ai->setModel(QStringLiteral("m1"));
    rig.ai->setBaseURL(QStringLiteral("http://example.org/v1"));
    rig.page->setApiKey(QStringLiteral("k"));
    rig.page->save();
    EXPECT_EQ(rig.ai->configurationStatus(),
              QStringLiteral("Use an HTTPS API address, or localhost for a local model."));
    EXPECT_TRUE(rig.page->apiKey().isEmpty());
}

TEST(AIConnectionPage, WithoutAnAssistantNothingHappens)
{
    AIConnectionPage page(nullptr);
    EXPECT_EQ(page.provider(), QStringLiteral("OpenAI"));
    page.setApiKey(QStringLiteral("k"));
    page.save();
    page.removeKey();
    page.setProvider(QStringLiteral("Ollama"));
    EXPECT_TRUE(page.apiKey().isEmpty());
}

} // namespace
