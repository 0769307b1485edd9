#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// Secrets by service and account in the desktop's keyring. Every call
// answers later, on the calling thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Nothing when the item is missing, locked or the keyring is unreachable.
    virtual void read(const QString& service, const QString& account,
                      std::function<void(std::optional<QByteArray>)> done) = 0;
    // Replaces the item's value; an error text when the keyring refused.
    virtual void write(const QString& service, const QString& account, const QByteArray& value,
                       std::function<void(std::optional<QString> error)> done) = 0;
    // Deleting a missing item is no error; nothing is reported.
    virtual void remove(const QString& service, const QString& account, std::function<void()> done) = 0;
};

} // namespace tarvio
