#include "features/ai/assistant/aicontroller.h"

#include "features/ai/usage/usageledger.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakesecretstore.h"
#include "platform/fake/memorydefaults.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

const QString current = QString::fromLatin1(APIKeyStore::service);
const QString legacy = QString::fromLatin1(APIKeyStore::legacyService);
const QString openAI = QStringLiteral("https://api.openai.com/v1");
const QByteArray okBody = R"({"choices":[{"message":{"content":"42"}}],"usage":{"prompt_tokens":3,"completion_tokens":4}})";

struct Rig {
    MemoryDefaults defaults;
    FakeSecretStore secrets;
    FakeHttpTransport http;
    FakeIslandContext island;
    FakeClock clock;
    AIUsageLedger ledger{defaults, island, clock};
    std::unique_ptr<AIController> ai;

    Rig() { make(); }
    void make() { ai = std::make_unique<AIController>(defaults, secrets, http, &ledger); }
    std::size_t openCalls() const
    {
        std::size_t n = 0;
        for (const auto& c : http.calls)
            n += c->done && !c->cancelled;
        return n;
    }
};

TEST(AIController, StartsWithDefaultsAndReadsStoredConnection)
{
    Rig rig;
    EXPECT_EQ(rig.ai->baseURL(), openAI);
    EXPECT_EQ(rig.ai->model(), QStringLiteral("gpt-4.1-mini"));
    rig.defaults.setString(QStringLiteral("ai.baseURL"), QStringLiteral("http://localhost:11434/v1/"));
    rig.defaults.setString(QStringLiteral("ai.model"), QStringLiteral("llama3"));
    rig.make();
    EXPECT_EQ(rig.ai->baseURL(), QStringLiteral("http://localhost:11434/v1/"));
    EXPECT_EQ(rig.ai->model(), QStringLiteral("llama3"));
}

TEST(AIController, SendChecksInOrder)
{
    Rig rig;
    rig.ai->setPrompt(QStringLiteral(" \n "));
    rig.ai->send();
    EXPECT_TRUE(rig.http.calls.empty());

    rig.ai->setPrompt(QStringLiteral("question"));
    rig.ai->setBaseURL(QStringLiteral("http://example.com"));
    rig.ai->send();
    EXPECT_EQ(rig.ai->errorText(), QStringLiteral("Use an HTTPS API address, or localhost for a local model."));
    EXPECT_FALSE(rig.ai->busy());

    rig.ai->setBaseURL(openAI);
    rig.ai->send();
    EXPECT_EQ(rig.ai->errorText(), QStringLiteral("Add your API key in Settings."));
    EXPECT_TRUE(rig.http.calls.empty());

    // A loopback server needs no key and gets no Authorization header.
    rig.ai->setBaseURL(QStringLiteral("http://localhost:11434/v1"));
    rig.ai->send();
    ASSERT_EQ(rig.http.calls.size(), 1u);
    EXPECT_TRUE(rig.ai->busy());
    EXPECT_FALSE(rig.ai->hasError());
    for (const auto& [name, value] : rig.http.calls[0]->request.headers)
        EXPECT_NE(name, QByteArray("Authorization"));
    rig.ai->send(); // refused while running
    EXPECT_EQ(rig.http.calls.size(), 1u);
    rig.http.reply(200, okBody);
    EXPECT_EQ(rig.ai->response(), QStringLiteral("42"));
    EXPECT_FALSE(rig.ai->busy());
    ASSERT_EQ(rig.ledger.records().size(), 1u);
    EXPECT_EQ(rig.ledger.records()[0].provider, QStringLiteral("localhost"));
}

TEST(AIController, KeyIsReadAsynchronouslyAndLegacyKeysAreCopied)
{
    Rig rig;
    rig.secrets.items.insert({legacy, openAI}, "sk-old");
    rig.secrets.immediate = false;
    rig.ai->setPrompt(QStringLiteral("q"));
    rig.ai->send();
    EXPECT_FALSE(rig.ai->busy()); // busy only once the request goes out
    rig.ai->send();               // refused while the key is read
    rig.secrets.deliverAll();
    ASSERT_EQ(rig.http.calls.size(), 1u);
    EXPECT_TRUE(rig.ai->busy());
    EXPECT_EQ(rig.secrets.items.value({current, openAI}), QByteArray("sk-old"));
    EXPECT_TRUE(rig.secrets.items.contains({legacy, openAI}));
    const auto& headers = rig.http.calls[0]->request.headers;
    EXPECT_NE(std::find(headers.begin(), headers.end(), std::pair<QByteArray, QByteArray>("Authorization", "Bearer sk-old")),
              headers.end());
}

TEST(AIController, CancelDropsLateResults)
{
    Rig rig;
    rig.secrets.items.insert({current, openAI}, "sk");
    rig.ai->setPrompt(QStringLiteral("q"));
    rig.ai->send();
    rig.ai->cancel();
    EXPECT_FALSE(rig.ai->busy());
    EXPECT_EQ(rig.openCalls(), 0u); // the transfer was aborted

    // Cancel while the key is being read: the read changes nothing.
    rig.secrets.immediate = false;
    rig.ai->send();
    rig.ai->cancel();
    rig.secrets.deliverAll();
    EXPECT_EQ(rig.http.calls.size(), 1u);

    // Only the newest request's answer is shown.
    rig.secrets.immediate = true;
    rig.ai->send();
    ASSERT_EQ(rig.http.calls.size(), 2u);
    auto first = rig.http.calls[1]->done;
    rig.ai->cancel();
    rig.ai->send();
    ASSERT_EQ(rig.http.calls.size(), 3u);
    first(HttpReply{200, R"({"choices":[{"message":{"content":"stale"}}]})", {}});
    EXPECT_TRUE(rig.ai->response().isEmpty());
    EXPECT_TRUE(rig.ai->busy());
    rig.http.reply(200, okBody);
    EXPECT_EQ(rig.ai->response(), QStringLiteral("42"));
}

TEST(AIController, SaveConfiguration)
{
    Rig rig;
    rig.ai->setModel(QStringLiteral("  "));
    rig.ai->saveConfiguration(QStringLiteral("sk"));
    EXPECT_EQ(rig.ai->configurationStatus(), QStringLiteral("The provider returned an unreadable response."));
    EXPECT_FALSE(rig.defaults.contains(QStringLiteral("ai.model")));
    EXPECT_EQ(rig.secrets.writes, 0);

    rig.ai->setModel(QStringLiteral("m "));
    rig.ai->setBaseURL(openAI + QStringLiteral("/"));
    rig.ai->saveConfiguration(QStringLiteral(" sk-new "));
    EXPECT_EQ(rig.ai->configurationStatus(), QStringLiteral("Connection settings saved"));
    EXPECT_EQ(rig.secrets.items.value({current, openAI}), QByteArray("sk-new"));
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.baseURL")), openAI + QStringLiteral("/"));
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.model")), QStringLiteral("m "));

    // An empty key keeps the stored one.
    rig.ai->setModel(QStringLiteral("m2"));
    rig.ai->saveConfiguration(QString());
    EXPECT_EQ(rig.secrets.items.value({current, openAI}), QByteArray("sk-new"));
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.model")), QStringLiteral("m2"));

    // A refused save writes no defaults.
    rig.secrets.writeError = QStringLiteral("The keyring is locked.");
    rig.ai->setModel(QStringLiteral("m3"));
    rig.ai->saveConfiguration(QStringLiteral("sk3"));
    EXPECT_EQ(rig.ai->configurationStatus(), QStringLiteral("The keyring is locked."));
    EXPECT_EQ(rig.defaults.stringValue(QStringLiteral("ai.model")), QStringLiteral("m2"));
}

TEST(AIController, KeyThatWouldEndItsHeaderIsRefusedWhenSavedAndWhenSent)
{
    const QString refused =
        QStringLiteral("The API key contains a line break or another control character. Paste it again.");
    for (const QString& key : {QStringLiteral("sk-1\r\nX-Injected: yes"), QStringLiteral("sk-1\nx"),
                              QStringLiteral("sk\x7f"), QStringLiteral("sk\t2")}) {
        SCOPED_TRACE(key.toStdString());
        Rig rig;
        rig.ai->setModel(QStringLiteral("m"));
        rig.ai->saveConfiguration(key);
        EXPECT_EQ(rig.ai->configurationStatus(), refused);
        EXPECT_EQ(rig.secrets.writes, 0);
        EXPECT_FALSE(rig.defaults.contains(QStringLiteral("ai.model")));

        // One stored before the check is refused before anything is sent.
        rig.secrets.items.insert({current, openAI}, key.toUtf8());
        rig.ai->setPrompt(QStringLiteral("q"));
        rig.ai->send();
        EXPECT_EQ(rig.ai->errorText(), refused);
        EXPECT_TRUE(rig.http.calls.empty());
        EXPECT_FALSE(rig.ai->busy());
    }
}

// Remove key takes the saved address's key and the live one's, under both
// services; an address that cannot be used says why.
TEST(AIController, RemoveKeyTakesSavedAndLiveAddresses)
{
    const QString local = QStringLiteral("http://localhost:11434/v1");
    const QString invalid = QStringLiteral("Use an HTTPS API address, or localhost for a local model.");
    struct Case {
        const char* name;
        std::optional<QString> saved;
        QString live;
        QStringList gone;
        QStringList kept;
        QString status;
    };
    const QList<Case> cases = {
        {"same address", openAI, openAI + QStringLiteral("/"), {openAI}, {local}, QStringLiteral("Key removed")},
        {"unsaved edit", openAI, local, {openAI, local}, {}, QStringLiteral("Key removed")},
        {"nothing saved", std::nullopt, local, {local}, {openAI}, QStringLiteral("Key removed")},
        {"live invalid, saved valid", openAI, QStringLiteral("http://example.com"), {openAI}, {local},
         QStringLiteral("Key removed")},
        {"live invalid, nothing saved", std::nullopt, QStringLiteral("ftp://x"), {}, {openAI, local}, invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        if (c.saved)
            rig.defaults.setString(QStringLiteral("ai.baseURL"), *c.saved);
        rig.make();
        for (const QString& account : {openAI, local})
            for (const QString& service : {current, legacy})
                rig.secrets.items.insert({service, account}, "k");
        rig.ai->setBaseURL(c.live);
        rig.ai->removeKey();
        for (const QString& account : c.gone)
            for (const QString& service : {current, legacy})
                EXPECT_FALSE(rig.secrets.items.contains({service, account})) << account.toStdString();
        for (const QString& account : c.kept)
            EXPECT_TRUE(rig.secrets.items.contains({current, account})) << account.toStdString();
        EXPECT_EQ(rig.ai->configurationStatus(), c.status);
    }
}

TEST(APIKeyStore, ReadSaveRemove)
{
    FakeSecretStore secrets;
    APIKeyStore keys(secrets);
    std::optional<QString> got = QStringLiteral("unset");
    auto read = [&](const QString& account) {
        keys.read(account, [&](std::optional<QString> v) { got = v; });
        return got;
    };
    EXPECT_EQ(read(QStringLiteral("a")), std::nullopt);
    keys.save(QString::fromUtf8("pässwörd ✓"), QStringLiteral("a"), [](std::optional<QString>) {});
    keys.save(QString::fromUtf8("pässwörd ✓"), QStringLiteral("a"), [](std::optional<QString>) {});
    EXPECT_EQ(secrets.items.size(), 1);
    EXPECT_EQ(read(QStringLiteral("a")), QString::fromUtf8("pässwörd ✓"));

    secrets.items.insert({current, QStringLiteral("bad")}, QByteArray("\xff\xfe", 2));
    EXPECT_EQ(read(QStringLiteral("bad")), std::nullopt);
    secrets.items.insert({current, QStringLiteral("empty")}, QByteArray());
    EXPECT_EQ(read(QStringLiteral("empty")), QString());

    // Current wins over legacy; removal takes both, so nothing comes back.
    secrets.items.insert({legacy, QStringLiteral("a")}, "old");
    EXPECT_EQ(read(QStringLiteral("a")), QString::fromUtf8("pässwörd ✓"));
    keys.remove(QStringLiteral("a"));
    EXPECT_EQ(read(QStringLiteral("a")), std::nullopt);
    keys.remove(QStringLiteral("missing")); // silent
}

} // namespace
