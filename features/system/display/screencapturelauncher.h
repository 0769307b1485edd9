#pragma once

#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/screencapture.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

class IslandContext;

// A depth-first search for the element with `identifier` (exact, case
// kept): at most `maximumDepth` levels below `element` (at `depth`), and
// only the first `maximumChildren` children of each element.
std::optional<AccessibleElement> findButton(AccessibleTree& tree, const AccessibleElement& element,
                                            const QString& identifier, int depth = 0);

// Opens the desktop's capture tool for a screenshot or a recording; when
// the tool fails to start, a warning banner says so. Where the tool's
// toolbar is reachable over the accessibility bus, its button for the mode
// is pressed, so the user lands in that mode. Main thread.
class ScreenCaptureLauncher {
public:
    using Mode = ScreenCapture::Mode;
    static constexpr int maximumDepth = 6;
    static constexpr int maximumChildren = 60;
    static constexpr int attempts = 15;
    static constexpr double attemptGapSeconds = 0.1;

    struct Toolbar {
        Accessibility* accessibility = nullptr;
        // Whether the accessibility grant holds, asked without prompting.
        std::function<void(std::function<void(bool)>)> trusted;
        // The process showing the tool's toolbar, while one runs.
        std::function<std::optional<qint64>()> process;
        // The accessible identifier of the toolbar button for each mode.
        std::function<QString(Mode)> identifier;
    };

    // Without a toolbar the tool opens in the mode it picks itself.
    ScreenCaptureLauncher(Clock& clock, IslandContext& island, ScreenCapture* capture);
    ScreenCaptureLauncher(Clock& clock, IslandContext& island, ScreenCapture* capture, Toolbar toolbar);
    ~ScreenCaptureLauncher();

    void openSystemCapture(Mode mode);

private:
    void showFailure();
    void selectToolbarMode(Mode mode, int attempt);

    Clock& m_clock;
    IslandContext& m_island;
    ScreenCapture* m_capture;
    Toolbar m_toolbar;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
