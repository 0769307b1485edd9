#pragma once

#include "platform/windowlist.h"

#include <atomic>
#include <mutex>

namespace tarvio {

class FakeWindowList final : public WindowList {
public:
    void set(std::vector<ListedWindow> windows)
    {
        std::lock_guard lock(m_mutex);
        m_windows = std::move(windows);
    }
    std::vector<ListedWindow> capture() override
    {
        ++captures;
        std::lock_guard lock(m_mutex);
        return m_windows;
    }
    std::atomic<int> captures{0};

private:
    std::mutex m_mutex;
    std::vector<ListedWindow> m_windows;
};

} // namespace tarvio
