#include "platform/linux/portalcolorsampler.h"

#include "platform/clock.h"
#include "platform/linux/portalrequest.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRasterWindow>
#include <QScreen>

#include <memory>

Q_LOGGING_CATEGORY(lcColorSampler, "ColorSampler")

namespace tarvio {

namespace {

constexpr auto screenshotInterface = "org.freedesktop.portal.Screenshot";

// One pick through the portal: falls back to the overlay when the call
// fails, gives up after the answer limit, answers once.
class PortalPick final : public QObject {
public:
    PortalPick(Clock& clock, std::function<void(std::optional<SampledColor>)> done)
        : m_clock(clock)
        , m_done(std::move(done))
    {
    }

    void start()
    {
        m_limit.start(m_clock, PortalColorSampler::answerLimit, [this] {
            qCInfo(lcColorSampler) << "the colour picker did not answer in time";
            finish(std::nullopt);
        });
        m_request = PortalRequest::send(
            QString::fromLatin1(screenshotInterface), QStringLiteral("PickColor"), {QString()}, {}, 2000,
            [this](uint code, const QVariantMap& results) {
                m_request = nullptr;
                finish(PortalColorSampler::colorFromResponse(code, results));
            },
            [this](const QString& error) {
                m_request = nullptr;
                qCInfo(lcColorSampler) << "no colour picker portal:" << error;
                m_limit.cancel();
                auto* overlay = new OverlayColorSampler(this);
                overlay->sample([this](std::optional<SampledColor> c) { finish(c); });
            },
            this);
    }

private:
    void finish(std::optional<SampledColor> color)
    {
        if (!m_done)
            return;
        auto done = std::exchange(m_done, nullptr);
        m_limit.cancel();
        if (m_request)
            std::exchange(m_request, nullptr)->cancel();
        deleteLater();
        done(color);
    }

    Clock& m_clock;
    std::function<void(std::optional<SampledColor>)> m_done;
    PortalRequest* m_request = nullptr;
    ClockTask m_limit;
};

} // namespace

// A full-screen window over one screen showing its still, with a cross
// cursor; it reports a click's pixel or Escape.
class SamplerOverlay final : public QRasterWindow {
public:
    SamplerOverlay(QScreen* screen, QImage still, std::function<void(std::optional<SampledColor>)> answer)
        : m_still(std::move(still))
        , m_answer(std::move(answer))
    {
        setScreen(screen);
        setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setGeometry(screen->geometry());
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawImage(QRect(QPoint(0, 0), size()), m_still);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            m_answer(std::nullopt);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) {
            m_answer(std::nullopt);
            return;
        }
        // The still is in device pixels.
        const qreal ratio = width() > 0 ? qreal(m_still.width()) / width() : 1;
        m_answer(OverlayColorSampler::pixel(m_still, (e->position() * ratio).toPoint()));
    }

private:
    QImage m_still;
    std::function<void(std::optional<SampledColor>)> m_answer;
};

PortalColorSampler::PortalColorSampler(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
}

void PortalColorSampler::sample(std::function<void(std::optional<SampledColor>)> done)
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        auto* overlay = new OverlayColorSampler(this);
        overlay->sample([overlay, done = std::move(done)](std::optional<SampledColor> c) {
            overlay->deleteLater();
            done(c);
        });
        return;
    }
    auto* pick = new PortalPick(m_clock, std::move(done));
    pick->setParent(this);
    pick->start();
}

std::optional<SampledColor> PortalColorSampler::colorFromResponse(uint response, const QVariantMap& results)
{
    if (response != 0 || !results.contains(QStringLiteral("color")))
        return std::nullopt;
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument arg = value.value<QDBusArgument>();
    if (arg.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    SampledColor c;
    arg.beginStructure();
    arg >> c.red >> c.green >> c.blue;
    arg.endStructure();
    return c;
}

OverlayColorSampler::~OverlayColorSampler() { qDeleteAll(m_overlays); }

void OverlayColorSampler::sample(std::function<void(std::optional<SampledColor>)> done)
{
    if (m_done) {
        done(std::nullopt);
        return;
    }
    m_done = std::move(done);
    const auto answer = [this](std::optional<SampledColor> c) { finish(c); };
    for (QScreen* screen : QGuiApplication::screens()) {
        const QImage still = screen->grabWindow(0).toImage();
        auto* overlay = new SamplerOverlay(screen, still, answer);
        m_overlays << overlay;
        overlay->showFullScreen();
        overlay->requestActivate();
        // Escape reaches us wherever the focus was.
        overlay->setKeyboardGrabEnabled(true);
    }
    if (m_overlays.isEmpty())
        finish(std::nullopt);
}

std::optional<SampledColor> OverlayColorSampler::pixel(const QImage& still, QPoint at)
{
    if (!still.valid(at))
        return std::nullopt;
    const QColor c = still.pixelColor(at).toRgb();
    return SampledColor{c.redF(), c.greenF(), c.blueF()};
}

QList<QObject*> OverlayColorSampler::overlays() const
{
    QList<QObject*> list;
    for (QWindow* o : m_overlays)
        list << o;
    return list;
}

void OverlayColorSampler::finish(std::optional<SampledColor> color)
{
    // The overlays go first: the answer may start another pick.
    for (QWindow* o : std::exchange(m_overlays, {})) {
        o->hide();
        o->deleteLater();
    }
    if (auto done = std::exchange(m_done, nullptr))
        done(color);
}

} // namespace tarvio

