#pragma once

#include "platform/windowmanager.h"

#include <QRectF>
#include <algorithm>
#include <map>
#include <vector>

namespace tarvio {

// Windows in memory that answer at once. A window keeps its minimum size
// and may add a fixed offset to every frame it is given, as a stubborn
// program does.
class FakeWindowManager final : public WindowManager {
public:
    struct Window {
        ManagedWindow managed;
        bool arrangeable = true; // false: refused as ours, full-screen, not movable...
        QSizeF minimum;
        QPointF offset;
        bool takesFrames = true;
    };

    std::map<std::uint32_t, Window> windows;
    std::uint32_t active = 0;
    std::vector<std::pair<std::uint32_t, QRectF>> requests;
    std::vector<ManagedWindow> restored;
    int frameReads = 0;
    bool isAvailable = true;

    void add(std::uint32_t id, QRectF frame) { windows[id].managed = {id, frame}; }

    bool available() const override { return isAvailable; }
    void activeWindow(std::function<void(std::optional<ManagedWindow>)> done) override { done(checked(active)); }
    void windowAt(QPointF point, std::function<void(std::optional<ManagedWindow>)> done) override
    {
        for (const auto& [id, w] : windows)
            if (w.managed.frame.contains(point))
                return done(checked(id));
        done(std::nullopt);
    }
    void frame(std::uint32_t window, std::function<void(std::optional<QRectF>)> done) override
    {
        ++frameReads;
        const auto it = windows.find(window);
        done(it == windows.end() ? std::nullopt : std::optional<QRectF>(it->second.managed.frame));
    }
    void setFrame(std::uint32_t window, const QRectF& frame, std::function<void(std::optional<QRectF>)> done) override
    {
        requests.emplace_back(window, frame);
        const auto it = windows.find(window);
        if (it == windows.end())
            return done(std::nullopt);
        Window& w = it->second;
        w.managed.maximizedVertically = w.managed.maximizedHorizontally = false;
        if (w.takesFrames) {
            QRectF f(frame.topLeft() + w.offset, frame.size());
            f.setWidth(std::max(f.width(), w.minimum.width()));
            f.setHeight(std::max(f.height(), w.minimum.height()));
            w.managed.frame = f;
        }
        done(w.managed.frame);
    }
    void restore(const ManagedWindow& window) override
    {
        restored.push_back(window);
        if (const auto it = windows.find(window.id); it != windows.end())
            it->second.managed = window;
    }

private:
    std::optional<ManagedWindow> checked(std::uint32_t id) const
    {
        const auto it = windows.find(id);
        if (it == windows.end() || !it->second.arrangeable)
            return std::nullopt;
        return it->second.managed;
    }
};

} // namespace tarvio
