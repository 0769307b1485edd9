#include "platform/linux/keyringsecretstore.h"

namespace tarvio {

KeyringSecretStore::KeyringSecretStore()
    : m_backend([]() -> std::unique_ptr<SecretStore> {
        using Entry = SecretStore* (*)();
        const auto entry = onDemandEntry<Entry>("tarvio-keyring.so", "tarvio_keyring_secret_store");
        return std::unique_ptr<SecretStore>(entry ? entry() : nullptr);
    })
{
}

void KeyringSecretStore::read(const QString& service, const QString& account,
                              std::function<void(std::optional<QByteArray>)> done)
{
    m_backend.use([service, account, done](SecretStore& s) { s.read(service, account, done); },
                  [done] { done(std::nullopt); });
}

void KeyringSecretStore::write(const QString& service, const QString& account, const QByteArray& value,
                               std::function<void(std::optional<QString>)> done)
{
    m_backend.use([service, account, value, done](SecretStore& s) { s.write(service, account, value, done); },
                  [done] { done(QStringLiteral("The keyring cannot be reached.")); });
}

void KeyringSecretStore::remove(const QString& service, const QString& account, std::function<void()> done)
{
    m_backend.use([service, account, done](SecretStore& s) { s.remove(service, account, done); }, done);
}

} // namespace tarvio
