#include "platform/linux/atspiaccessibility.h"

namespace tarvio {

AtspiAccessibility::AtspiAccessibility()
    : m_backend([]() -> std::unique_ptr<Accessibility> {
        using Entry = Accessibility* (*)();
        const auto entry = onDemandEntry<Entry>("tarvio-atspi.so", "tarvio_atspi_accessibility");
        return std::unique_ptr<Accessibility>(entry ? entry() : nullptr);
    })
{
}

void AtspiAccessibility::writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                                      std::function<void(AccessibilityWrite)> done)
{
    m_backend.use([pid, text, mayWrite, done](Accessibility& a) { a.writeAtFocus(pid, text, mayWrite, done); },
                  [done] {
                      AccessibilityWrite none;
                      none.readCode = AccessibilityWrite::cannotComplete;
                      done(none);
                  });
}

void AtspiAccessibility::readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done)
{
    m_backend.use([job, done](Accessibility& a) { a.readTree(job, done); },
                  [job, done] {
                      NoAccessibleTree none;
                      job(none);
                      done();
                  });
}

} // namespace tarvio
