#pragma once

#include "platform/windowlist.h"

#include <atomic>
#include <mutex>

namespace tarvio {

// Each set() is a new version of the list, told to the watcher when the
// list tells changes.
class FakeWindowList final : public WindowList {
public:
    explicit FakeWindowList(bool tellsChanges = false) : m_tells(tellsChanges) {}
    void set(std::vector<ListedWindow> windows)
    {
        {
            std::lock_guard lock(m_mutex);
            m_windows = std::move(windows);
            ++m_version;
        }
        if (m_changed)
            m_changed();
    }
    bool watchChanges(std::function<void()> changed) override
    {
        if (!m_tells)
            return false;
        m_changed = std::move(changed);
        return true;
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
    bool m_tells;
    std::function<void()> m_changed;
    std::mutex m_mutex;
    std::vector<ListedWindow> m_windows;
    std::uint64_t m_version = 1;
};

} // namespace tarvio
