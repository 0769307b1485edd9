#pragma once

#include "platform/windowlist.h"

#include <memory>
#include <utility>
#include <vector>

namespace tarvio {

// One window list that several followers watch: the list's own watch, taken
// once, tells each of them. Everything else passes through. Main thread.
class SharedWindowList final : public WindowList {
public:
    explicit SharedWindowList(std::shared_ptr<WindowList> list) : m_list(std::move(list)) {}

    std::vector<ListedWindow> capture() override { return m_list->capture(); }
    Capture versionedCapture() override { return m_list->versionedCapture(); }
    bool unchangedSince(std::uint64_t version) override { return m_list->unchangedSince(version); }
    bool watchChanges(std::function<void()> changed) override
    {
        if (!m_asked) {
            m_asked = true;
            m_watched = m_list->watchChanges([watchers = m_watchers] {
                // A copy: a watcher may add another.
                const std::vector<std::function<void()>> now = *watchers;
                for (const auto& told : now)
                    told();
            });
        }
        if (m_watched)
            m_watchers->push_back(std::move(changed));
        return m_watched;
    }

private:
    std::shared_ptr<WindowList> m_list;
    std::shared_ptr<std::vector<std::function<void()>>> m_watchers = std::make_shared<std::vector<std::function<void()>>>();
    bool m_asked = false;
    bool m_watched = false;
};

} // namespace tarvio
