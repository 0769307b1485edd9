#pragma once

#include "platform/biometrics.h"

#include <QDBusConnection>
#include <QObject>
#include <memory>
#include <optional>

namespace tarvio {

class DBusSignalRelay;

// Fingerprints through fprintd on the system bus (started on demand). The
// check claims the default reader, verifies any enrolled finger, and
// releases the reader whatever the outcome.
class FprintdBiometrics final : public QObject, public Biometrics {
    Q_OBJECT
public:
    // The system bus in the program; tests pass a bus of their own.
    explicit FprintdBiometrics(QDBusConnection bus, QObject* parent = nullptr);
    ~FprintdBiometrics() override;

    void readAvailable(std::function<void(bool)> done) override;
    void verify(const QString& reason, std::function<void(Result)> done) override;

    // The check's outcome for one VerifyStatus answer; nullopt while the
    // reader waits for another scan.
    static std::optional<Result> outcome(const QString& status, bool done);

private:
    void call(const QString& path, const QString& interface, const QString& method, const QVariantList& args,
              std::function<void(const QDBusMessage&)> answered);
    void finish(Result result);

    QDBusConnection m_bus;
    QString m_device; // the reader a running check holds
    std::function<void(Result)> m_done;
    DBusSignalRelay* m_relay = nullptr;
};

} // namespace tarvio
