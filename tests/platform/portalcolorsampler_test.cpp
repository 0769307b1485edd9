// The colour picker: through a desktop portal on the session bus, and
// through our own overlay where no portal answers (on an X server of its
// own, whose desktop is the session's plain grey).
#include "platform/linux/portalcolorsampler.h"

#include "platform/linux/qtclock.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct PortalColor {
    double r = 0, g = 0, b = 0;
};

QDBusArgument& operator<<(QDBusArgument& arg, const PortalColor& c)
{
    arg.beginStructure();
    arg << c.r << c.g << c.b;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, PortalColor& c)
{
    arg.beginStructure();
    arg >> c.r >> c.g >> c.b;
    arg.endStructure();
    return arg;
}

} // namespace

Q_DECLARE_METATYPE(PortalColor)

namespace {

// Answers PickColor with a fixed colour, or as a cancelled pick.
class FakeScreenshotPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit FakeScreenshotPortal(QDBusConnection bus) : m_bus(bus) {}
    uint response = 0;
    int calls = 0;

public Q_SLOTS:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options)
    {
        ++calls;
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        QMetaObject::invokeMethod(this, [this, path] {
            QDBusMessage m = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
            QVariantMap results;
            if (response == 0)
                results.insert("color", QVariant::fromValue(PortalColor{0.25, 0.5, 1.0}));
            m << response << results;
            m_bus.send(m);
        }, Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

std::optional<SampledColor> await(ColorSampler& sampler, const std::function<void()>& meanwhile = {})
{
    bool answered = false;
    std::optional<SampledColor> out;
    sampler.sample([&](std::optional<SampledColor> c) {
        answered = true;
        out = c;
    });
    if (meanwhile)
        meanwhile();
    [&] { ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)); }();
    return out;
}

QWindow* overlayWindow()
{
    QWindow* found = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w->isExposed() && w->isVisible())
                    found = w;
            return found != nullptr;
        },
        5000);
    return found;
}

TEST(PortalColorSamplerTest, ThePortalsPickIsTheAnswer)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
    qDBusRegisterMetaType<PortalColor>();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal");
    if (!bus.registerService("org.freedesktop.portal.Desktop"))
        GTEST_SKIP() << "a desktop portal runs on this bus";
    FakeScreenshotPortal portal(bus);
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));

    QtClock clock;
    PortalColorSampler sampler(clock);
    const std::optional<SampledColor> picked = await(sampler);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, (SampledColor{0.25, 0.5, 1.0}));

    portal.response = 1; // the user pressed Escape in the portal's picker
    EXPECT_FALSE(await(sampler).has_value());
    EXPECT_EQ(portal.calls, 2);

    bus.unregisterObject("/org/freedesktop/portal/desktop");
    bus.unregisterService("org.freedesktop.portal.Desktop");
    QDBusConnection::disconnectFromBus("fake-portal");
}

TEST(PortalColorSamplerTest, WithoutAPortalTheOverlayPicksOrCancels)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    OverlayColorSampler sampler;
    const auto cancelled = await(sampler, [] {
        if (QWindow* w = overlayWindow())
            QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_FALSE(cancelled.has_value()) << "Escape picks nothing";
    EXPECT_TRUE(sampler.overlays().isEmpty());

    const QColor under = QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(40, 40);
    const auto picked = await(sampler, [] {
        if (QWindow* w = overlayWindow())
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(40, 40));
    });
    ASSERT_TRUE(picked.has_value());
    // The pixel under the click, as the screen showed it before the overlay.
    EXPECT_NEAR(picked->red, under.redF(), 0.01);
    EXPECT_NEAR(picked->green, under.greenF(), 0.01);
    EXPECT_NEAR(picked->blue, under.blueF(), 0.01);
}

TEST(PortalColorSamplerTest, APixelOutsideTheStillIsNoColour)
{
    QImage still(4, 4, QImage::Format_RGB32);
    still.fill(QColor(10, 20, 30));
    const auto inside = OverlayColorSampler::pixel(still, {3, 3});
    ASSERT_TRUE(inside.has_value());
    EXPECT_NEAR(inside->green, 20 / 255.0, 1e-6);
    EXPECT_FALSE(OverlayColorSampler::pixel(still, {4, 0}).has_value());
    EXPECT_FALSE(OverlayColorSampler::pixel(still, {-1, 2}).has_value());
}

} // namespace

#include "portalcolorsampler_test.moc"
