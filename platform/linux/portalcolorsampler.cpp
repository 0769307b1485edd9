#include "platform/linux/portalcolorsampler.h"

#include "platform/clock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRasterWindow>
#include <QScreen>
#include <QUuid>

#include <memory>

Q_LOGGING_CATEGORY(lcColorSampler, "ColorSampler")

namespace tarvio {

namespace {

constexpr auto portalService = "org.freedesktop.portal.Desktop";
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
constexpr auto screenshotInterface = "org.freedesktop.portal.Screenshot";
constexpr auto requestInterface = "org.freedesktop.portal.Request";

// One pick through the portal: listens for the request's Response before
// the call, falls back to the overlay when the call fails, answers once.
class PortalPick final : public QObject {
    Q_OBJECT
public:
    PortalPick(Clock& clock, std::function<void(std::optional<SampledColor>)> done)
        : m_clock(clock)
        , m_done(std::move(done))
    {
    }

    void listen(const QString& path)
    {
        if (m_paths.contains(path))
            return;
        m_paths << path;
        QDBusConnection::sessionBus().connect(QString::fromLatin1(portalService), path,
                                              QString::fromLatin1(requestInterface), QStringLiteral("Response"), this,
                                              SLOT(response(uint, QVariantMap)));
    }
    void start()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QString token = QStringLiteral("tarvio") + QUuid::createUuid().toString(QUuid::Id128);
        QString sender = bus.baseService().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));
        m_limit.start(m_clock, PortalColorSampler::answerLimit, [this] {
            qCInfo(lcColorSampler) << "the colour picker did not answer in time";
            finish(std::nullopt);
        });

        QVariantMap options;
        options.insert(QStringLiteral("handle_token"), token);
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(portalService), QString::fromLatin1(portalPath),
                                                           QString::fromLatin1(screenshotInterface),
                                                           QStringLiteral("PickColor"));
        call << QString() << options;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *w;
            if (reply.isError()) {
                qCInfo(lcColorSampler) << "no colour picker portal:" << reply.error().name();
                m_limit.cancel();
                auto* overlay = new OverlayColorSampler(this);
                overlay->sample([this](std::optional<SampledColor> c) { finish(c); });
                return;
            }
            listen(reply.value().path());
        });
    }

public Q_SLOTS:
    void response(uint code, const QVariantMap& results) { finish(PortalColorSampler::colorFromResponse(code, results)); }

private:
    void finish(std::optional<SampledColor> color)
    {
        if (!m_done)
            return;
        auto done = std::exchange(m_done, nullptr);
        m_limit.cancel();
        for (const QString& p : m_paths)
            QDBusConnection::sessionBus().disconnect(QString::fromLatin1(portalService), p,
                                                     QString::fromLatin1(requestInterface), QStringLiteral("Response"),
                                                     this, SLOT(response(uint, QVariantMap)));
        deleteLater();
        done(color);
    }

    Clock& m_clock;
    std::function<void(std::optional<SampledColor>)> m_done;
    QStringList m_paths;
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

#include "portalcolorsampler.moc"
