#pragma once

#include "platform/accessibility.h"
#include "platform/ondemandmodule.h"

namespace tarvio {

// The accessibility bus (AT-SPI, started by D-Bus activation), through
// tarvio-atspi.so, loaded at the first read or write. Every call runs on one
// worker thread of its own, each message with a 0.4 s limit; answers come
// back on the main thread. Without the module, reads find no windows and
// writes cannot complete, as without a bus.
class AtspiAccessibility final : public Accessibility {
public:
    AtspiAccessibility();
    void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                      std::function<void(AccessibilityWrite)> done) override;
    void readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done) override;

private:
    OnDemandBackend<Accessibility> m_backend;
};

} // namespace tarvio
