#include "features/ai/assistant/apikeystore.h"
#include "platform/linux/keyringsecretstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tarvio;

// Runs against the real Secret Service that tests/platform/with-keyring
// starts, unlocked, on a bus of its own.
namespace {

template <typename Result, typename Start>
Result wait(Start start)
{
    Result result{};
    QEventLoop loop;
    start([&](Result r) {
        result = std::move(r);
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

void waitDone(const std::function<void(std::function<void()>)>& start)
{
    QEventLoop loop;
    start([&] { loop.quit(); });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(KeyringSecretStore, SaveUpdateReadLegacyCopyDelete)
{
    if (qEnvironmentVariable("TARVIO_KEYRING") != QLatin1String("1"))
        GTEST_SKIP() << "no Secret Service of the test's own";
    KeyringSecretStore store;
    APIKeyStore keys(store);
    const QString account = QStringLiteral("https://api.example.com/v1");

    auto read = [&] {
        return wait<std::optional<QString>>([&](auto done) { keys.read(account, done); });
    };
    auto save = [&](const QString& secret) {
        return wait<std::optional<QString>>([&](auto done) { keys.save(secret, account, done); });
    };
    EXPECT_EQ(read(), std::nullopt);
    EXPECT_EQ(save(QString::fromUtf8("sk-één")), std::nullopt);
    EXPECT_EQ(read(), QString::fromUtf8("sk-één"));
    EXPECT_EQ(save(QStringLiteral("sk-2")), std::nullopt);
    EXPECT_EQ(read(), QStringLiteral("sk-2"));

    // A key only the earlier service holds is found and copied over.
    const QString other = QStringLiteral("acrcloud-access-key");
    EXPECT_EQ((wait<std::optional<QString>>([&](auto done) {
                  store.write(QString::fromLatin1(APIKeyStore::legacyService), other, "old", done);
              })),
              std::nullopt);
    EXPECT_EQ((wait<std::optional<QString>>([&](auto done) { keys.read(other, done); })), QStringLiteral("old"));
    EXPECT_EQ((wait<std::optional<QByteArray>>([&](auto done) {
                  store.read(QString::fromLatin1(APIKeyStore::service), other, done);
              })),
              QByteArray("old"));

    // Removal takes both, so nothing comes back.
    waitDone([&](auto done) { keys.remove(other, done); });
    EXPECT_EQ((wait<std::optional<QString>>([&](auto done) { keys.read(other, done); })), std::nullopt);
    waitDone([&](auto done) { keys.remove(account, done); });
    EXPECT_EQ(read(), std::nullopt);
}

} // namespace
