#pragma once

#include "platform/secretstore.h"

namespace tarvio {

// The Secret Service through qtkeychain; never the plain-file fallback.
class KeyringSecretStore : public SecretStore {
public:
    void read(const QString& service, const QString& account,
              std::function<void(std::optional<QByteArray>)> done) override;
    void write(const QString& service, const QString& account, const QByteArray& value,
               std::function<void(std::optional<QString>)> done) override;
    void remove(const QString& service, const QString& account, std::function<void()> done) override;
};

} // namespace tarvio
