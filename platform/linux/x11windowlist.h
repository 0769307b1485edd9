#pragma once

#include "platform/windowlist.h"

#include <memory>
#include <map>
#include <mutex>

typedef struct xcb_connection_t xcb_connection_t;

namespace tarvio {

// The EWMH stacking list plus mapped override-redirect menus, read over a
// connection of its own so a capture never touches the GUI's connection.
class X11WindowList final : public WindowList {
public:
    // `display` as for XOpenDisplay; empty for $DISPLAY.
    explicit X11WindowList(const char* display = nullptr);
    ~X11WindowList() override;
    bool connected() const { return m_c != nullptr; }
    std::vector<ListedWindow> capture() override;

private:
    struct Atoms;
    xcb_connection_t* m_c = nullptr;
    unsigned m_root = 0;
    std::unique_ptr<Atoms> m_atoms;
    std::mutex m_mutex;
    // A window's process and type never change: read them once.
    struct Fixed {
        std::int32_t pid = 0;
        bool menu = false;
    };
    std::map<unsigned, Fixed> m_fixed;
};

} // namespace tarvio
