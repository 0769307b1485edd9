#pragma once

#include "platform/clock.h"
#include "platform/windowmanager.h"

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tarvio {

class XcbClient;

namespace ewmh {

// One GetProperty answer as it came: type atom, format and bytes.
struct Property {
    std::uint32_t type = 0;
    std::uint8_t format = 0;
    QByteArray bytes;
};

// 32-bit items of a format-32 property; empty for anything else. At most
// `limit` are read.
std::vector<std::uint32_t> items32(const Property& p, std::size_t limit = 64);

// The atoms the checks compare with.
struct Atoms {
    std::uint32_t cardinal = 6, atom = 4;
    std::uint32_t typeNormal = 0, typeDialog = 0;
    std::uint32_t stateFullscreen = 0, stateHidden = 0, stateMaxVert = 0, stateMaxHorz = 0;
    std::uint32_t actionMove = 0, actionResize = 0;
};

// What another client's properties say about arranging its window.
struct WindowFacts {
    std::optional<std::uint32_t> pid;
    bool arrangeableType = true; // no type counts as normal
    bool fullscreen = false;
    bool hidden = false;
    bool maximizedVertically = false;
    bool maximizedHorizontally = false;
    bool movable = true; // a window manager that lists no actions allows all
    bool resizable = true;
    // _NET_FRAME_EXTENTS: left, right, top, bottom, in pixels.
    std::uint32_t left = 0, right = 0, top = 0, bottom = 0;
};

struct WindowProperties {
    Property pid, type, state, allowedActions, frameExtents;
};

WindowFacts decode(const WindowProperties& properties, const Atoms& atoms);

} // namespace ewmh

// EWMH arranging of other clients' windows; unavailable off X11. Pixels
// are divided by `pixelRatio` into logical points.
class X11WindowManager final : public WindowManager {
public:
    X11WindowManager(Clock& clock, std::uint32_t ownPid, double pixelRatio = 1);
    ~X11WindowManager() override;

    bool available() const override { return bool(m_x); }
    void activeWindow(std::function<void(std::optional<ManagedWindow>)> done) override;
    void windowAt(QPointF point, std::function<void(std::optional<ManagedWindow>)> done) override;
    void frame(std::uint32_t window, std::function<void(std::optional<QRectF>)> done) override;
    void setFrame(std::uint32_t window, const QRectF& frame,
                  std::function<void(std::optional<QRectF>)> done) override;
    void restore(const ManagedWindow& window) override;

private:
    struct Read; // one read of a window's geometry and properties
    void read(std::uint32_t window, std::function<void(std::optional<ManagedWindow>, ewmh::WindowFacts)> done);
    void check(std::uint32_t window, std::function<void(std::optional<ManagedWindow>)> done);
    void sendState(std::uint32_t window, std::uint32_t action, std::uint32_t first, std::uint32_t second);
    void moveResize(std::uint32_t window, const QRectF& frame, const ewmh::WindowFacts& facts);

    Clock& m_clock;
    std::uint32_t m_ownPid;
    double m_ratio;
    QObject m_owner;
    std::unique_ptr<XcbClient> m_x;
    ewmh::Atoms m_atoms;
    std::uint32_t m_pidAtom = 0, m_typeAtom = 0, m_stateAtom = 0, m_actionsAtom = 0, m_extentsAtom = 0,
                  m_activeAtom = 0, m_moveResizeAtom = 0;
    bool m_moveResizeSupported = false;
};

} // namespace tarvio
