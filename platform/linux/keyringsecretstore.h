#pragma once

#include "platform/ondemandmodule.h"
#include "platform/secretstore.h"

namespace tarvio {

// The Secret Service through qtkeychain, in tarvio-keyring.so, loaded at the
// first read or write; never the plain-file fallback. Without the module
// nothing is read and every write is refused.
class KeyringSecretStore : public SecretStore {
public:
    KeyringSecretStore();
    void read(const QString& service, const QString& account,
              std::function<void(std::optional<QByteArray>)> done) override;
    void write(const QString& service, const QString& account, const QByteArray& value,
               std::function<void(std::optional<QString>)> done) override;
    void remove(const QString& service, const QString& account, std::function<void()> done) override;

private:
    OnDemandBackend<SecretStore> m_backend;
};

} // namespace tarvio
