#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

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

// One element of another application: its bus name and object path.
struct AccessibleElement {
    QString bus;
    QString path;
    bool operator==(const AccessibleElement&) const = default;
    bool operator<(const AccessibleElement& o) const { return bus != o.bus ? bus < o.bus : path < o.path; }
    // The identity in 64 bits (FNV-1a over bus, NUL, path).
    quint64 hash() const;
};

// What one request reads of an element, in the role names the call rules
// use: "AXButton" (push button), "AXCheckBox", "AXSwitch" (toggle button),
// "AXLink", "AXStaticText" (label); other roles keep the toolkit's name.
struct AccessibleAttributes {
    QString role;
    bool enabled = true;             // SENSITIVE
    QString title, description, help;
    std::optional<bool> toggled;     // check box and toggle: CHECKED or PRESSED
    std::optional<QString> text;     // a label's text
    QString identifier;              // the toolkit's accessible id, when it gives one
};

// Synchronous reads of other applications, only on the accessibility
// thread (inside Accessibility::readTree). Every call may fail: nothing,
// or an empty list.
class AccessibleTree {
public:
    virtual ~AccessibleTree() = default;
    // The limit of each following call to the other application.
    virtual void setTimeout(double seconds) = 0;
    // The frames and dialogs of the application with that process.
    virtual std::vector<AccessibleElement> windows(qint64 pid) = 0;
    virtual std::optional<AccessibleAttributes> attributes(const AccessibleElement& element) = 0;
    virtual std::vector<AccessibleElement> children(const AccessibleElement& element) = 0;
    // The element's click or press action; false when it failed.
    virtual bool press(const AccessibleElement& element) = 0;
    // Whether the bus answers at all.
    virtual bool available() = 0;
};

// What the reads meet without a bus: no windows, nothing to press.
class NoAccessibleTree final : public AccessibleTree {
public:
    void setTimeout(double) override {}
    std::vector<AccessibleElement> windows(qint64) override { return {}; }
    std::optional<AccessibleAttributes> attributes(const AccessibleElement&) override { return std::nullopt; }
    std::vector<AccessibleElement> children(const AccessibleElement&) override { return {}; }
    bool press(const AccessibleElement&) override { return false; }
    bool available() override { return false; }
};

// The accessibility bus: text written straight into another application's
// focused text element, and reads of other applications' windows. Every
// call to another application runs off the main thread.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    // Runs `job` on the accessibility thread, then `done` on the main thread.
    virtual void readTree(std::function<void(AccessibleTree&)> job, std::function<void()> done) = 0;
    // Reads the focused element of process `pid`; only when `mayWrite`
    // allows that element (called off the main thread, so it must be pure)
    // replaces its selection by `text`. `done` runs once on the main thread.
    virtual void writeAtFocus(qint64 pid, const QString& text, std::function<bool(const FocusedElement&)> mayWrite,
                              std::function<void(AccessibilityWrite)> done) = 0;
};

inline quint64 AccessibleElement::hash() const
{
    quint64 h = 1469598103934665603ull;
    auto mix = [&h](const QString& s) {
        for (const QChar c : s) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
    };
    mix(bus);
    h ^= 0;
    h *= 1099511628211ull;
    mix(path);
    return h;
}

} // namespace tarvio
