#include "features/system/display/screencapturelauncher.h"

#include "model/islandbanner.h"
#include "model/islandcontext.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <algorithm>

namespace tarvio {

std::optional<AccessibleElement> findButton(AccessibleTree& tree, const AccessibleElement& element,
                                            const QString& identifier, int depth)
{
    if (depth > ScreenCaptureLauncher::maximumDepth)
        return std::nullopt;
    if (const auto attributes = tree.attributes(element); attributes && attributes->identifier == identifier)
        return element;
    const std::vector<AccessibleElement> children = tree.children(element);
    const std::size_t count = std::min<std::size_t>(children.size(), ScreenCaptureLauncher::maximumChildren);
    for (std::size_t i = 0; i < count; ++i)
        if (auto found = findButton(tree, children[i], identifier, depth + 1))
            return found;
    return std::nullopt;
}

ScreenCaptureLauncher::ScreenCaptureLauncher(Clock& clock, IslandContext& island, ScreenCapture* capture)
    : ScreenCaptureLauncher(clock, island, capture, Toolbar{})
{
}

ScreenCaptureLauncher::ScreenCaptureLauncher(Clock& clock, IslandContext& island, ScreenCapture* capture,
                                             Toolbar toolbar)
    : m_clock(clock), m_island(island), m_capture(capture), m_toolbar(std::move(toolbar))
{
}

ScreenCaptureLauncher::~ScreenCaptureLauncher() { *m_alive = false; }

void ScreenCaptureLauncher::openSystemCapture(Mode mode)
{
    if (!m_capture)
        return showFailure();
    std::weak_ptr<bool> alive = m_alive;
    m_capture->openSystemCapture(mode, [this, alive, mode](bool opened) {
        if (!alive.lock())
            return;
        if (!opened)
            return showFailure();
        if (!m_toolbar.accessibility || !m_toolbar.trusted || !m_toolbar.process || !m_toolbar.identifier)
            return;
        m_toolbar.trusted([this, alive, mode](bool trusted) {
            if (alive.lock() && trusted)
                selectToolbarMode(mode, 0);
        });
    });
}

void ScreenCaptureLauncher::showFailure()
{
    IslandBanner banner;
    banner.title = QStringLiteral("Screen recording");
    banner.detail = Localizer::translate(QStringLiteral("Screen capture could not start"), m_island.settings().language);
    banner.symbol = QStringLiteral("record.circle");
    banner.isWarning = true;
    m_island.showBanner(std::move(banner), false);
}

void ScreenCaptureLauncher::selectToolbarMode(Mode mode, int attempt)
{
    std::weak_ptr<bool> alive = m_alive;
    auto again = [this, alive, mode, attempt] {
        if (!alive.lock() || attempt + 1 >= attempts)
            return; // the user still picks the mode in the tool
        m_clock.after(attemptGapSeconds, [this, alive, mode, attempt] {
            if (alive.lock())
                selectToolbarMode(mode, attempt + 1);
        });
    };
    const std::optional<qint64> pid = m_toolbar.process();
    if (!pid)
        return again();
    auto pressed = std::make_shared<bool>(false);
    const QString identifier = m_toolbar.identifier(mode);
    m_toolbar.accessibility->readTree(
        [pid = *pid, identifier, pressed](AccessibleTree& tree) {
            // The application's element is depth 0; its windows are its children.
            const std::vector<AccessibleElement> windows = tree.windows(pid);
            const std::size_t count = std::min<std::size_t>(windows.size(), maximumChildren);
            for (std::size_t i = 0; i < count; ++i) {
                if (const auto button = findButton(tree, windows[i], identifier, 1)) {
                    *pressed = tree.press(*button);
                    return;
                }
            }
        },
        [pressed, again] {
            if (!*pressed)
                again();
        });
}

} // namespace tarvio
