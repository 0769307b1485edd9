#include "features/ai/assistant/aicontroller.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/keyringsecretstore.h"
#include "platform/linux/qthttptransport.h"
#include "settings/pages/tarvio/aiconnectionpage.h"
#include "tests/support/fakehttpserver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvio;
using tarvio::test::FakeHttpServer;

// Runs against the real Secret Service that tests/platform/with-keyring
// starts, unlocked, on a bus of its own, and a chat server on 127.0.0.1.
namespace {

bool waitFor(const std::function<bool()>& done, int ms = 10000)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

std::optional<QByteArray> stored(KeyringSecretStore& store, const QString& account)
{
    std::optional<QByteArray> got;
    bool answered = false;
    store.read(QString::fromLatin1(APIKeyStore::service), account, [&](std::optional<QByteArray> v) {
        got = std::move(v);
        answered = true;
    });
    waitFor([&] { return answered; });
    return got;
}

TEST(AIConnectionKeyring, SavedKeyIsInTheKeyringAndCarriedBySend)
{
    if (qEnvironmentVariable("TARVIO_KEYRING") != QLatin1String("1"))
        GTEST_SKIP() << "no Secret Service of the test's own";
    FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/v1/chat/completions"),
                       {200, {{"Content-Type", "application/json"}},
                        R"({"choices":[{"message":{"content":"pong"}}]})"});
    const QString address = QStringLiteral("http://127.0.0.1:%1/v1").arg(server.port());

    MemoryDefaults defaults;
    KeyringSecretStore secrets;
    QtHttpTransport http;
    AIController ai(defaults, secrets, http, nullptr);
    AIConnectionPage page(&ai);
    page.setProvider(QStringLiteral("Custom"));
    ai.setBaseURL(address);
    ai.setModel(QStringLiteral("test-model"));
    page.setApiKey(QStringLiteral("  sk-test-123\n"));
    page.save();
    EXPECT_TRUE(page.apiKey().isEmpty()) << "the field empties at once";
    ASSERT_TRUE(waitFor([&] { return !ai.configurationStatus().isEmpty(); }));
    EXPECT_EQ(ai.configurationStatus(), QStringLiteral("Connection settings saved"));
    EXPECT_EQ(stored(secrets, address), QByteArray("sk-test-123"));
    // The defaults hold the address and model, never the key.
    for (const QString& key : {QStringLiteral("ai.baseURL"), QStringLiteral("ai.model")})
        EXPECT_FALSE(defaults.stringValue(key).value_or(QString()).contains(QLatin1String("sk-test")));

    ai.setPrompt(QStringLiteral("ping"));
    ai.send();
    ASSERT_TRUE(waitFor([&] { return !ai.response().isEmpty() || ai.hasError(); }));
    EXPECT_EQ(ai.response(), QStringLiteral("pong"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].headers.value("authorization"), QByteArray("Bearer sk-test-123"));

    page.removeKey();
    EXPECT_EQ(ai.configurationStatus(), QStringLiteral("Key removed"));
    ASSERT_TRUE(waitFor([&] { return !stored(secrets, address); }));
    server.clearRequests();
    ai.send();
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    EXPECT_FALSE(server.requests()[0].headers.contains("authorization")) << "no key after removal";
}

} // namespace
