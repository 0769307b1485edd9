#pragma once

#include "platform/windowlist.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

typedef struct xcb_connection_t xcb_connection_t;
class QObject;
class QSocketNotifier;

namespace tarvio {

// The EWMH stacking list plus mapped override-redirect menus, read over a
// connection of its own so a capture never touches the GUI's connection.
// The list is kept between captures and read again only after an X event
// says something it depends on changed, so a quiet desktop costs no round
// trip. Watched, the same events wake the main thread as they come, so
// nobody has to look now and then.
class X11WindowList final : public WindowList {
public:
    // `display` as for XOpenDisplay; empty for $DISPLAY.
    explicit X11WindowList(const char* display = nullptr);
    ~X11WindowList() override;
    bool connected() const { return m_c != nullptr; }
    std::vector<ListedWindow> capture() override { return versionedCapture().windows; }
    Capture versionedCapture() override;
    bool unchangedSince(std::uint64_t version) override;
    bool watchChanges(std::function<void()> changed) override;
    // Captures that went to the server (the rest came from the kept list);
    // also the kept list's version.
    std::uint64_t serverReads() const { return m_serverReads; }

private:
    struct Atoms;
    // True when an event taken may change the list.
    bool takeEvents();
    bool note(const void* event); // an xcb_generic_event_t
    // On the main thread, when the socket has something or a capture ended.
    void look();
    // From any thread: look() in the main loop's next turn.
    void postLook();
    std::vector<ListedWindow> read();

    xcb_connection_t* m_c = nullptr;
    unsigned m_root = 0;
    std::unique_ptr<Atoms> m_atoms;
    std::mutex m_mutex;
    // A window's process and type are read once (again only when their
    // properties change).
    struct Fixed {
        std::int32_t pid = 0;
        bool menu = false;
    };
    std::map<unsigned, Fixed> m_fixed;
    std::vector<ListedWindow> m_kept;
    bool m_stale = true;
    std::atomic<std::uint64_t> m_serverReads{0};
    // The watch, on the main thread. While a capture holds the connection
    // the socket is left to it; what the capture's replies brought along it
    // hands back when it ends.
    std::function<void()> m_changed;
    QObject* m_mainContext = nullptr; // owns the notifier
    QSocketNotifier* m_notifier = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace tarvio
