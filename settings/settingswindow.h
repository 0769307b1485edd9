#pragma once

#include "ui/surfacerendering.h"
#include "settings/settingswindowsize.h"

#include <QQuickView>
#include <cstdint>
#include <functional>
#include <optional>

class QScreen;

namespace tarvio {

class AppModel;
class WindowServer;

// The one settings window: an ordinary decorated, resizable window, created
// once, sized from its screen and centred on it. Closing only hides it, so
// the next showing has the same place, size and page.
class SettingsWindow final : public QQuickView {
    Q_OBJECT
public:
    static constexpr auto identifier = "TarvioSettings";

    // The kit's singletons serve one engine per process, so the window
    // loads its views in `sharedEngine` (the island's) when there is one;
    // only an engine of its own is given `prepareEngine`. Without a screen
    // the fallback size applies. The views reach the model as the AppModel
    // singleton, which must be `model`.
    SettingsWindow(AppModel& model, WindowServer* windowServer, QQmlEngine* sharedEngine,
                   const std::function<void(QQmlEngine&)>& prepareEngine, QScreen* screen);

    const SettingsWindowSize& sizeRule() const { return m_size; }
    const SurfaceRenderingState& rendering() const { return m_rendering; }

    // Shows it in front and gives it the keyboard; `inTaskbar` decides its
    // taskbar entry while it was hidden.
    void present(bool inTaskbar);
    void orderOut();

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    void fitFrame();

    WindowServer* m_windowServer;
    SettingsWindowSize m_size;
    SurfaceRenderingState m_rendering;
    bool m_frameFitted = false;
};


} // namespace tarvio
