#pragma once

#include <QObject>
#include <QString>

namespace tarvio {

// Keyboard cleaning: while active every key press is swallowed. This
// build has no keyboard grab, so start() always fails with the reason the
// header shows in its banner. Main thread.
class KeyboardCleaner : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr auto unavailableText = "Keyboard access is unavailable. Check Accessibility permissions.";

    using QObject::QObject;

    bool isActive() const { return m_active; }
    // English; empty after a successful start.
    QString error() const { return m_error; }

    // Stops first, so a second start never leaves two grabs.
    Q_INVOKABLE void start();
    // Harmless while inactive.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void changed();

private:
    bool m_active = false;
    QString m_error;
};

} // namespace tarvio
