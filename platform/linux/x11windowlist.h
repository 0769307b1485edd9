#pragma once

#include "platform/windowlist.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

typedef struct xcb_connection_t xcb_connection_t;

namespace tarvio {

// The EWMH stacking list plus mapped override-redirect menus, read over a
// connection of its own so a capture never touches the GUI's connection.
// The list is kept between captures and read again only after an X event
// says something it depends on changed, so a quiet desktop costs no round
// trip.
class X11WindowList final : public WindowList {
public:
    // `display` as for XOpenDisplay; empty for $DISPLAY.
    explicit X11WindowList(const char* display = nullptr);
    ~X11WindowList() override;
    bool connected() const { return m_c != nullptr; }
    std::vector<ListedWindow> capture() override { return versionedCapture().windows; }
    Capture versionedCapture() override;
    bool unchangedSince(std::uint64_t version) override;
    // Captures that went to the server (the rest came from the kept list);
    // also the kept list's version.
    std::uint64_t serverReads() const { return m_serverReads; }

private:
    struct Atoms;
    void takeEvents();
    void note(const void* event); // an xcb_generic_event_t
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
};

} // namespace tarvio
