#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <memory>

namespace tarvio {

class KeyboardGrab;

// Keyboard cleaning: while active every key goes nowhere. Three Escape
// presses, each less than a second after the one before, end it; so do
// stop(), locking and sleeping. Main thread.
class KeyboardCleaner : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr auto unavailableText = "Keyboard access is unavailable. Check Accessibility permissions.";
    static constexpr double escapeGapSeconds = 1.0;
    static constexpr int escapesToEnd = 3;

    // Without a grab every start fails with the unavailable text.
    KeyboardCleaner(Clock& clock, KeyboardGrab* grab, QObject* parent = nullptr);
    ~KeyboardCleaner() override;

    bool isActive() const { return m_active; }
    // English; empty after a successful start.
    QString error() const { return m_error; }
    int escapeCount() const { return m_escapes; }

    // Stops first, so a second start never leaves two grabs.
    Q_INVOKABLE void start();
    // Harmless while inactive; resets the Escape count.
    Q_INVOKABLE void stop();

Q_SIGNALS:
    void changed();

private:
    void keyPressed(bool escape);

    Clock& m_clock;
    KeyboardGrab* m_grab;
    bool m_active = false;
    QString m_error;
    int m_escapes = 0;
    double m_lastEscape = -1e18; // monotonic seconds
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
