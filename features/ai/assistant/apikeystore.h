#pragma once

#include "platform/secretstore.h"

#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Every secret the user enters, in the keyring under one service. Items an
// earlier version stored under its own service are still found, and copied
// over when read.
class APIKeyStore {
public:
    static constexpr auto service = "com.orbiquellanta.tarvio.ai";
    static constexpr auto legacyService = "com.orbiquellanta.kirvu.ai";

    // A secret goes into a request header: a control character in it would
    // end the header and start another.
    static bool validSecret(const QString& secret);
    static constexpr auto invalidSecretMessage =
        "The API key contains a line break or another control character. Paste it again.";

    explicit APIKeyStore(SecretStore& store)
        : m_store(store)
    {
    }

    // Nothing when neither service has a readable item; never fails.
    void read(const QString& account, std::function<void(std::optional<QString>)> done);
    // An error text when the keyring refused.
    void save(const QString& secret, const QString& account, std::function<void(std::optional<QString>)> done);
    // Removes the item under both services, so a removed key never comes
    // back from the earlier one.
    void remove(const QString& account, std::function<void()> done = {});

private:
    SecretStore& m_store;
};

} // namespace tarvio
