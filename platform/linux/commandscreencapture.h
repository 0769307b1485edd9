#pragma once

#include "platform/screencapture.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tarvio {

// Starts the first installed capture tool of a fixed list (never a shell,
// never a text from the caller).
class CommandScreenCapture final : public ScreenCapture {
public:
    // Starts a detached program found on PATH; false when it could not.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    explicit CommandScreenCapture(Launcher launcher = {});
    bool openSystemCapture(Mode mode) override;

    // The tools tried for a mode, in order: program first.
    static const std::vector<QStringList>& commandsFor(Mode mode);

private:
    Launcher m_launcher;
};

} // namespace tarvio
