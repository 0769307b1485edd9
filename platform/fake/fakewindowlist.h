#pragma once

#include "platform/windowlist.h"

#include <atomic>
#include <mutex>

namespace tarvio {

// Each set() is a new version of the list.
class FakeWindowList final : public WindowList {
public:
    void set(std::vector<ListedWindow> windows)
    {
        std::lock_guard lock(m_mutex);
        m_windows = std::move(windows);
        ++m_version;
    }
    std::vector<ListedWindow> capture() override { return versionedCapture().windows; }
    Capture versionedCapture() override
    {
        ++captures;
        std::lock_guard lock(m_mutex);
        return {m_windows, m_version};
    }
    bool unchangedSince(std::uint64_t version) override
    {
        ++checks;
        std::lock_guard lock(m_mutex);
        return version == m_version;
    }
    std::atomic<int> captures{0};
    std::atomic<int> checks{0};

private:
    std::mutex m_mutex;
    std::vector<ListedWindow> m_windows;
    std::uint64_t m_version = 1;
};

} // namespace tarvio
