#pragma once

#include "platform/accessibility.h"

#include <QObject>
#include <memory>

class QThread;

namespace tarvio {

// The accessibility bus (AT-SPI, started by D-Bus activation). Every call
// runs on one worker thread of its own, each message with a 0.4 s limit;
// answers come back on the main thread.
class AtspiAccessibility final : public Accessibility {
public:
    AtspiAccessibility();
    ~AtspiAccessibility() override;
    void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                      std::function<void(AccessibilityWrite)> done) override;
    void readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done) override;

private:
    QObject m_owner;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<QObject> m_worker; // lives on m_thread
};

} // namespace tarvio
