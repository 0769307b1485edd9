// The keyring module (tarvio-keyring.so): the Secret Service through
// qtkeychain, loaded at the first read or write
// (platform/linux/keyringsecretstore.h).
#include "platform/secretstore.h"

#include <qt6keychain/keychain.h>

namespace tarvio {
namespace {

template <typename Job>
Job* makeJob(const QString& service, const QString& account)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// Never the plain-file fallback.
class KeychainStore final : public SecretStore {
public:
    void read(const QString& service, const QString& account,
              std::function<void(std::optional<QByteArray>)> done) override;
    void write(const QString& service, const QString& account, const QByteArray& value,
               std::function<void(std::optional<QString>)> done) override;
    void remove(const QString& service, const QString& account, std::function<void()> done) override;
};

void KeychainStore::read(const QString& service, const QString& account,
                         std::function<void(std::optional<QByteArray>)> done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
        auto* r = static_cast<QKeychain::ReadPasswordJob*>(j);
        done(r->error() == QKeychain::NoError ? std::optional<QByteArray>(r->binaryData()) : std::nullopt);
    });
    job->start();
}

void KeychainStore::write(const QString& service, const QString& account, const QByteArray& value,
                          std::function<void(std::optional<QString>)> done)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(value);
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
        done(j->error() == QKeychain::NoError ? std::nullopt : std::optional<QString>(j->errorString()));
    });
    job->start();
}

void KeychainStore::remove(const QString& service, const QString& account, std::function<void()> done)
{
    auto* job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job*) { done(); });
    job->start();
}

} // namespace

} // namespace tarvio

extern "C" __attribute__((visibility("default"))) tarvio::SecretStore* tarvio_keyring_secret_store()
{
    return new tarvio::KeychainStore;
}
