#pragma once

#include "platform/screenrect.h"
#include "platform/windowserver.h"

#include <QQuickView>
#include <functional>

namespace tarvio {

// The island's one window. At rest its frame is the surface; while the
// island changes shape it is the fixed canvas and the surface moves inside.
// Clicks outside the surface reach the windows below (input shape), and
// without a compositor the visible shape is the surface too.
class IslandPanel final : public QQuickView {
    Q_OBJECT
public:
    IslandPanel(WindowServer* windowServer, std::function<ScreenSpace()> space);

    const ScreenRect& surfaceFrame() const { return m_surface; }
    ScreenRect windowFrame() const;
    void setWindowFrame(const ScreenRect& frame);
    void placeSurface(const ScreenRect& rect);
    bool matchesSurface(const ScreenRect& rect) const;
    void setCornerShape(double radius, bool allCorners);
    void orderFront();
    void orderOut();
    void setLevel(int level);
    bool renderingActive() const { return m_renderingActive; }
    // True while the window is on screen at all.
    bool ordered() const { return isVisible(); }

Q_SIGNALS:
    void renderingActiveChanged(bool active);

protected:
    void exposeEvent(QExposeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applySurface();
    void updateRendering();
    QRectF localSurface() const;

    WindowServer* m_windowServer;
    std::function<ScreenSpace()> m_space;
    ScreenRect m_surface{0, 0, 220, 48};
    double m_radius = 12;
    bool m_allCorners = false;
    bool m_renderingActive = false;
    int m_level = 25;
    QRect m_lastInput;
    QRect m_lastVisible;
    double m_lastRadius = -1;
};

} // namespace tarvio
