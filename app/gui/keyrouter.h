#pragma once


#include <QObject>
#include <QtGlobal>
#include <functional>
#include <optional>

class QKeyEvent;
class QWindow;

namespace tarvio {

class AppModel;
class ClipboardHistory;

// Whether a menu or popover of the window's own is open (tooltips aside):
// those take Escape themselves, as a menu of the system would.
bool islandPopupOpen(QWindow* window);

// The island's own keys: watches every key press of the application and
// turns the ones the local key rules claim into island actions.
class KeyRouter final : public QObject {
    Q_OBJECT
public:
    // Turns a key press into a macOS virtual key code; the composition root
    // gives the one that knows the keyboard.
    using KeyCodeReader = std::function<std::optional<quint32>(const QKeyEvent&)>;
    struct Context {
        KeyCodeReader keyCode;
        std::function<QWindow*()> islandWindow;  // null before it exists
        std::function<bool()> menusTracking;     // a tray menu is open
        ClipboardHistory* clipboard = nullptr;   // without it digits copy nothing
    };

    KeyRouter(AppModel& model, Context context);
    ~KeyRouter() override;

    // Watches the application's key presses until stop().
    void start();
    void stop();

    // The key press is swallowed when this returns true.
    bool localKeyDown(QWindow* window, const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppModel& m_model;
    Context m_context;
    bool m_started = false;
};

} // namespace tarvio
