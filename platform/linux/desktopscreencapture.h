#pragma once

#include "platform/clock.h"
#include "platform/screencapture.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace tarvio {

// Screenshots through the desktop portal's interactive Screenshot, else
// the screenshot tool's selection mode; recordings in the first installed
// recorder, started from its desktop entry. Never a shell, never a text
// from the caller.
class DesktopScreenCapture final : public ScreenCapture {
public:
    // Starts a detached program (a path, or a name found on PATH); false
    // when it could not.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;
    struct Options {
        Launcher launch;             // unset: started detached
        QStringList applicationDirs; // empty: the XDG applications folders
        bool usePortal = true;
    };
    // The portal may be started by the bus on the first call.
    static constexpr int portalCallMs = 10'000;
    // The portal answers when the user is done; past this we stop waiting.
    static constexpr double portalAnswerSeconds = 60;

    explicit DesktopScreenCapture(Clock& clock);
    DesktopScreenCapture(Clock& clock, Options options);
    ~DesktopScreenCapture() override;
    void openSystemCapture(Mode mode, std::function<void(bool opened)> opened) override;

    // Desktop entry ids of the recorders, best first.
    static const QStringList& recorderEntries();
    static const QStringList& screenshotCommand();

private:
    bool startScreenshotTool();
    bool startRecorder();

    Clock& m_clock;
    Options m_options;
    QObject m_owner;
};

} // namespace tarvio
