#pragma once

#include "app/shell/frameanimator.h"
#include "app/shell/panelframemover.h"
#include "platform/clock.h"
#include "platform/frameticks.h"
#include "ui/surfacerendering.h"
#include "platform/screenrect.h"
#include "platform/windowserver.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QPolygon>
#include <QQmlProperty>
#include <QQuickView>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <vector>

class QDropEvent;

namespace tarvio {

// The island's one window. At rest its frame is the surface; while the
// island changes shape it is the fixed canvas and the surface moves inside.
// Clicks outside the surface reach the windows below (input shape), and
// without a compositor the visible shape is the surface too.
class IslandPanel final : public QQuickView, public IslandSurfaceWindow {
    Q_OBJECT
    // The radius on screen, which follows an animation towards the set one.
    Q_PROPERTY(double cornerRadius READ presentedCornerRadius NOTIFY cornerRadiusChanged)
    // Whether a compositor blends the window with what lies behind it; true
    // until the window server is asked.
    Q_PROPERTY(bool composited READ composited NOTIFY compositedChanged)
public:
    // The private type the shelf puts on items dragged out of it.
    static constexpr auto shelfItemType = "com.orbiquellanta.tarvio.shelf-item";

    struct DropHooks {
        std::function<void()> beginFileDrop;
        std::function<void(const QList<QUrl>&)> addFiles;
        // Clears the drop-targeted and transient-interaction flags.
        std::function<void()> endFileDrop;
    };

    // An `engine` given must outlive the window; else it makes its own.
    IslandPanel(WindowServer* windowServer, std::function<ScreenSpace()> space, QQmlEngine* engine = nullptr);
    ~IslandPanel() override;

    // Without a clock corner radii change at once; without frames the clock
    // paces their animation.
    void setClock(Clock* clock, FrameTicks* frames = nullptr)
    {
        m_clock = clock;
        m_frames = frames;
    }
    void setDropHooks(DropHooks hooks) { m_drops = std::move(hooks); }

    ScreenRect surfaceFrame() const override { return m_surface; }
    ScreenRect windowFrame() const override;
    bool windowFrameIs(const ScreenRect& frame) const override;
    void setWindowFrame(const ScreenRect& frame) override;
    void placeSurface(const ScreenRect& rect) override;
    bool matchesSurface(const ScreenRect& rect) const override;
    void setCornerShape(double radius, bool allCorners, double animationSeconds = 0) override;
    double targetCornerRadius() const { return m_radius; }
    double presentedCornerRadius() const { return m_presentedRadius; }
    void orderFront();
    void orderOut();
    void setLevel(int level);
    // Looks again whether a compositor runs (one may start or end at any
    // time) and cuts the window to its outline only while none does; a
    // window server that reports the changes makes this do nothing.
    void followCompositor();
    // Whether the window server tells the compositor's changes, so that
    // followCompositor() has nothing to do.
    bool compositorReported() const { return m_compositorReported; }
    bool renderingActive() const { return m_rendering.active(); }
    bool composited() const { return m_composited; }
    // True once a frame of the window has reached the screen.
    bool firstFrameShown() const { return m_firstFrameShown; }
    // Runs `next` once the first frame has reached the screen (at once if it
    // has), so start-up work that the resting island does not show stays off
    // that frame.
    void afterFirstFrame(std::function<void()> next);
    // True while the window is on screen at all.
    bool ordered() const { return isVisible(); }

Q_SIGNALS:
    void renderingActiveChanged(bool active);
    void cornerRadiusChanged();
    void compositedChanged();

private Q_SLOTS:
    void outlineChanged();
    void facesFrameChanged();

protected:
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applySurface();
    void applySurfaceNow();
    void clearUntilDrawn();
    void followUndrawn();
    QRectF localSurface() const;
    QPolygon outlinePolygon(const QRectF& local, double dpr) const;
    void followOutline();
    QMetaObject::Connection follow(QObject* source, const char* property, const char* slot);
    QRect rounded(const ScreenRect& frame) const;
    void presentRadius(double radius);
    void radiusTick(double time);
    void stopRadiusTicks();
    void armRadiusDeadline(double remaining);
    bool handleDrag(QEvent* event);
    bool paceFrame();
    void drawDeferredFrame();
    bool isOwnShelfDrag(const QDropEvent& event) const;
    static QList<QUrl> fileURLs(const QDropEvent& event);

    WindowServer* m_windowServer;
    bool m_compositorReported = false;
    std::function<ScreenSpace()> m_space;
    ScreenRect m_surface{0, 0, 220, 48};
    double m_radius = 12;
    double m_presentedRadius = 12;
    Clock* m_clock = nullptr;
    FrameTicks* m_frames = nullptr;
    ClockTask m_radiusTicks;
    ClockTask m_radiusDeadline;
    FrameTicks::Stop m_radiusFrames;
    double m_radiusFrom = 12;
    double m_radiusStart = 0;
    double m_radiusSeconds = 0;
    DropHooks m_drops;
    bool m_allCorners = false;
    SurfaceRenderingState m_rendering;
    bool m_firstFrameShown = false;
    std::vector<std::function<void()>> m_afterFirstFrame;
    bool m_wasExposed = false;
    // Set once a frame has reached the screen since the window was shown.
    bool m_drawnSinceShown = false;
    QMetaObject::Connection m_keepDrawn;
    // A new size asked of the window manager and not yet reported: a frame
    // drawn before it lands does not fill the resized window.
    QElapsedTimer m_sizeAsked;
    int m_level = 25;
    QRect m_lastInput;
    bool m_applyingSurface = false;
    bool m_surfaceAgain = false;
    QRect m_lastVisible;
    QPolygon m_lastShape;
    // The last cut and what it was made of: each frame of a move asks twice
    // (the surface, then the outline it drew), and a resting island again.
    struct OutlineCut {
        QRectF local;
        double dpr = 0;
        QVariantMap outline;
        bool allCorners = false;
        double radius = 0;
        QPolygon polygon;
        bool valid = false;
    };
    mutable OutlineCut m_cut;
    // The faces' geometry the cut follows, while the faces are loaded.
    QPointer<QObject> m_facesFrame;
    QMetaObject::Connection m_followedOutline;
    bool m_outlinePassPosted = false;
    QQmlProperty m_surfaceRect;
    bool m_shaped = false;
    bool m_composited = true;
    // One frame per refresh; the request that waits for the next slot.
    FramePacer m_pacer;
    QElapsedTimer m_clockSinceStart;
    QTimer m_pace;
};

} // namespace tarvio
