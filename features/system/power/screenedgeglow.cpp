#include "features/system/power/screenedgeglow.h"

#include "platform/base/saturating.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickView>
#include <QRegion>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <functional>
#include <utility>

namespace tarvio {

namespace {

constexpr double kPulseSeconds = 2.2;
constexpr double kReducedSeconds = 0.8;
constexpr double kReducedOpacity = 0.65;

// The screen a ScreenInfo names, by output name; a list read before a
// display change may be stale, so fall back to where its bounds lie.
QScreen* qtScreenFor(const ScreenInfo& info)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* s : screens) {
        if (!info.name.isEmpty() && s->name() == info.name)
            return s;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return nullptr;
    const QPointF centre = QRectF(info.serverBounds.x, info.serverBounds.y, info.serverBounds.width,
                                  info.serverBounds.height)
                               .translated(primary->geometry().topLeft())
                               .center();
    for (QScreen* s : screens) {
        if (QRectF(s->geometry()).contains(centre))
            return s;
    }
    return primary;
}

// A borderless, transparent window that never takes focus; tells once when
// it is first on screen.
class ScreenGlowPanel final : public QQuickView {
public:
    explicit ScreenGlowPanel(std::function<void(QWindow*)> onFirstExpose)
        : m_onFirstExpose(std::move(onFirstExpose))
    {
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus
                 | Qt::NoDropShadowWindowHint);
        QSurfaceFormat surface = format();
        surface.setAlphaBufferSize(8);
        setFormat(surface);
        setColor(Qt::transparent);
        setTitle(QStringLiteral("Tarvio"));
        setResizeMode(QQuickView::SizeRootObjectToView);
    }

protected:
    void exposeEvent(QExposeEvent* event) override
    {
        QQuickView::exposeEvent(event);
        if (isExposed() && m_onFirstExpose)
            std::exchange(m_onFirstExpose, nullptr)(this);
    }

private:
    std::function<void(QWindow*)> m_onFirstExpose;
};

} // namespace

double screenGlowBandThickness(double screenHeight)
{
    return clampFinite(screenHeight * 0.025, 20, 38, 20);
}

ScreenGlowLook screenGlowLook(double screenHeight, bool reduceMotion)
{
    ScreenGlowLook look;
    look.thickness = screenGlowBandThickness(screenHeight);
    look.pulse = !reduceMotion;
    // With the pulse the layer rests invisible: the animation alone shows it.
    look.restingOpacity = reduceMotion ? kReducedOpacity : 0;
    look.displaySeconds = reduceMotion ? kReducedSeconds : kPulseSeconds;
    return look;
}

QColor screenGlowColor(BatteryScreenGlowPolicy::Tone tone)
{
    return tone == BatteryScreenGlowPolicy::Tone::red ? QColor(0xFF, 0x3B, 0x30) : QColor(0x34, 0xC7, 0x59);
}

const std::vector<ScreenGlowPulseStep>& screenGlowPulse()
{
    // Key frames 0, 1, 0.75, 0 at 0, 0.14, 0.42 and 1 of the pulse:
    // ease out, ease in and out, ease in.
    static const std::vector<ScreenGlowPulseStep> steps = [] {
        struct Frame {
            double value, time;
        };
        const Frame frames[] = {{0, 0}, {1, 0.14}, {0.75, 0.42}, {0, 1}};
        const std::array<double, 4> curves[] = {{0, 0, 0.58, 1}, {0.42, 0, 0.58, 1}, {0.42, 0, 1, 1}};
        std::vector<ScreenGlowPulseStep> out;
        for (std::size_t i = 1; i < std::size(frames); ++i) {
            const double ms = (frames[i].time - frames[i - 1].time) * kPulseSeconds * 1000;
            out.push_back({frames[i].value, saturatingRound<int>(ms), curves[i - 1]});
        }
        return out;
    }();
    return steps;
}

const std::vector<ScreenGlowStop>& screenGlowStops()
{
    static const std::vector<ScreenGlowStop> stops{{0, 0.6}, {0.2, 0.2}, {1, 0}};
    return stops;
}

std::vector<QRect> screenGlowBandRegion(QSize size, double thickness, double cornerRadius)
{
    if (size.isEmpty())
        return {};
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), cornerRadius, cornerRadius);
    const QRegion outer(outline.toFillPolygon().toPolygon());
    const int t = std::max(1, saturatingRound<int>(thickness));
    const QRegion band = outer.subtracted(QRegion(QRect(0, 0, size.width(), size.height()).adjusted(t, t, -t, -t)));
    return {band.begin(), band.end()};
}

QVariantMap screenGlowProperties(const ScreenGlowLook& look, BatteryScreenGlowPolicy::Tone tone)
{
    QVariantList pulse;
    for (const ScreenGlowPulseStep& s : screenGlowPulse()) {
        pulse.append(QVariantMap{{QStringLiteral("to"), s.to},
                                 {QStringLiteral("duration"), s.durationMs},
                                 {QStringLiteral("curve"),
                                  QVariantList{s.bezier[0], s.bezier[1], s.bezier[2], s.bezier[3], 1.0, 1.0}}});
    }
    QVariantList stops;
    for (const ScreenGlowStop& s : screenGlowStops())
        stops.append(QVariantMap{{QStringLiteral("position"), s.position}, {QStringLiteral("alpha"), s.alpha}});
    return {{QStringLiteral("toneColor"), screenGlowColor(tone)},
            {QStringLiteral("thickness"), look.thickness},
            {QStringLiteral("cornerRadius"), look.cornerRadius},
            {QStringLiteral("restingOpacity"), look.restingOpacity},
            {QStringLiteral("pulse"), look.pulse},
            {QStringLiteral("pulseSteps"), pulse},
            {QStringLiteral("stops"), stops}};
}

ScreenEdgeGlow::ScreenEdgeGlow(Clock& clock, WindowServer* windowServer, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_windowServer(windowServer)
{
}

ScreenEdgeGlow::~ScreenEdgeGlow() { stop(); }

QQuickWindow* ScreenEdgeGlow::window() const { return m_panel.get(); }

void ScreenEdgeGlow::show(const ScreenInfo& screen, BatteryScreenGlowPolicy::Tone tone, bool reduceMotion)
{
    stop();
    QScreen* target = qtScreenFor(screen);
    if (!target)
        return;
    const QRect frame = target->geometry();
    const ScreenGlowLook look = screenGlowLook(frame.height(), reduceMotion);

    const auto applyShapes = [this, look, size = frame.size()](QWindow* w) {
        if (!m_windowServer)
            return;
        m_windowServer->setInputRegion(w->winId(), {});
        if (!m_windowServer->compositorActive()) {
            const double dpr = w->devicePixelRatio();
            m_windowServer->setVisibleRegion(
                w->winId(), screenGlowBandRegion(size * dpr, look.thickness * dpr, look.cornerRadius * dpr));
        }
    };
    // The window manager copies shapes onto its frame only when they change
    // after it framed the window, so they are set again once it is mapped.
    auto panel = std::make_unique<ScreenGlowPanel>(applyShapes);
    panel->setScreen(target);
    panel->setGeometry(frame);
    panel->setInitialProperties(screenGlowProperties(look, tone));
    panel->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/System/Glow/ScreenEdgeGlow.qml")));
    if (panel->status() != QQuickView::Ready || !panel->rootObject())
        return; // nothing to draw: no glow, still idle

    panel->create();
    // Before mapping too, so the screen never shows a full black frame.
    applyShapes(panel.get());
    panel->show();
    if (m_windowServer) {
        m_windowServer->configureOverlay(panel->winId());
        m_windowServer->setLevel(panel->winId(), 1000);
    }
    panel->rootObject()->setProperty("running", true);
    m_panel = std::move(panel);
    m_dismissal.start(m_clock, look.displaySeconds, [this] { stop(); });
}

void ScreenEdgeGlow::stop()
{
    m_dismissal.cancel();
    if (m_panel) {
        m_panel->hide();
        m_panel.reset();
    }
}

} // namespace tarvio
