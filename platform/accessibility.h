#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

// The focused element of an application, in the role names the insertion
// rules use: "AXTextField", "AXTextArea" and "AXComboBox" for the toolkit's
// entry, text and combo box roles, subrole "AXSecureTextField" for password
// text; other roles keep the toolkit's own name.
struct FocusedElement {
    QString role;
    QString subrole;
    bool operator==(const FocusedElement&) const = default;
};

// What one write at the focus came to. Codes: 0 success; the others are
// failures of the read or of the write.
struct AccessibilityWrite {
    static constexpr int success = 0;
    static constexpr int attributeUnsupported = -25205;
    static constexpr int cannotComplete = -25204;
    int readCode = success;
    std::optional<FocusedElement> element; // none: no focused element
    bool writable = false;                 // the selection's text can be replaced
    int writeCode = attributeUnsupported;
};

// The accessibility bus: text written straight into another application's
// focused text element. Every call to the other application has a limit of
// 0.4 s and runs off the main thread.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    // Reads the focused element of process `pid`; only when `mayWrite`
    // allows that element (called off the main thread, so it must be pure)
    // replaces its selection by `text`. `done` runs once on the main thread.
    virtual void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                              std::function<void(AccessibilityWrite)> done) = 0;
};

} // namespace tarvio
