#pragma once

#include "model/islandcontext.h"
#include "platform/accessibility.h"
#include "platform/activeapplication.h"
#include "platform/clock.h"
#include "platform/pasteboard.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace tarvio {

class Permissions;
class SyntheticInput;

// Where inserted text goes: the application that was frontmost before the
// island opened. The panel's opening freezes it.
class TextInsertionTarget {
public:
    virtual ~TextInsertionTarget() = default;
    virtual void captureTarget() = 0;
};

// Puts a text into the target application: written at its focused element
// over the accessibility bus; else, for a text field, text area or combo
// box, pasted with Control+V and the clipboard put back; else copied with a
// "Copied" banner. Password fields are never written to. Main thread.
class TextInsertionService : public QObject, public TextInsertionTarget {
    Q_OBJECT

public:
    static constexpr qint64 maxSnapshotBytes = 16'000'000;
    // How long an activated application is given to take the focus.
    static constexpr double activationWait = 0.15;

    struct Services {
        ActiveApplication* applications = nullptr;
        // Without it nothing counts as trusted: every insertion is a copy.
        Accessibility* accessibility = nullptr;
        SyntheticInput* input = nullptr;
        Pasteboard* pasteboard = nullptr;
        Permissions* permissions = nullptr;
        // The clipboard history's copy, kept out of its own list.
        std::function<void(const QString& text)> copyText;
        // The history takes a change count as one it has already seen.
        std::function<void(std::int64_t count)> adoptChangeCount;
        qint64 ownPid = 0; // this process, never a target
    };

    TextInsertionService(Clock& clock, IslandContext& island, Services services, QObject* parent = nullptr);

    // Remembers the frontmost application and follows activations. Once.
    void start();
    void captureTarget() override;
    void insert(const QString& text);

    // The paste rule.
    static bool acceptsPaste(const QString& role, const QString& subrole);
    static IslandBanner copiedBanner();

    bool inserting() const { return m_inserting; }
    const std::optional<ApplicationInfo>& previousApplication() const { return m_previous; }
    const std::optional<ApplicationInfo>& capturedApplication() const { return m_captured; }

private:
    void remember(const std::optional<ApplicationInfo>& app);
    void insertTrusted(bool trusted, const QString& text);
    void writeAtFocus(const ApplicationInfo& target, const QString& text, bool afterActivation);
    void written(const ApplicationInfo& target, const QString& text, const AccessibilityWrite& write,
                 bool afterActivation);
    void pasteSequence(const ApplicationInfo& target, const QString& text);
    void pasteAfterActivation(const ApplicationInfo& target, std::int64_t expected, const PasteboardFormats& snapshot);
    void collapse();
    void copiedFallback(const QString& text);
    void finishPaste();

    Clock& m_clock;
    IslandContext& m_island;
    Services m_services;
    ActiveApplication::Watch m_watch;
    bool m_started = false;
    bool m_inserting = false;
    std::optional<ApplicationInfo> m_previous;
    std::optional<ApplicationInfo> m_captured;
    ClockTask m_step;
};

} // namespace tarvio
