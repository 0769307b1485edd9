// The feature tour in the program as a user meets it, on the test session's
// X server (Xvfb + openbox) and D-Bus with the accessibility bus running, so
// Accessibility counts as granted. The tour's state is read the way an
// assistive tool reads it: the card's progress bar names the step on the
// accessibility bus, and its buttons and the tab buttons say where they are.
// TARVIO_SHOTS_DIR=<folder> saves the screen at steps 1, 4, 6 and 7.
#include "platform/linux/x11windowlist.h"
#include "tests/support/tempfolder.h"
#include "tests/support/x11input.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace tarvio;

namespace {

QString binary() { return qEnvironmentVariable("TARVIO_BINARY_DIR") + QStringLiteral("/app/tarvio"); }

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

struct AccessibleNode {
    QString service;
    QString path;
    QString name;
};

// One program's tree on the accessibility bus.
class AccessibilityTree {
public:
    AccessibilityTree() : m_bus(QStringLiteral("featuretour-a11y"))
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                           QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        if (address.isValid())
            m_bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("featuretour-a11y"));
    }
    ~AccessibilityTree() { QDBusConnection::disconnectFromBus(QStringLiteral("featuretour-a11y")); }

    bool connected() const { return m_bus.isConnected(); }

    // The bus name of the process `pid` on the accessibility bus, once it
    // has joined.
    QString serviceOf(qint64 pid)
    {
        const QStringList names = m_bus.interface()->registeredServiceNames().value();
        for (const QString& n : names) {
            if (n.startsWith(QLatin1Char(':')) && m_bus.interface()->servicePid(n).value() == uint(pid))
                return n;
        }
        return {};
    }

    // Every node under the application's root whose name matches. One
    // level at a time, its calls all in flight at once.
    QList<AccessibleNode> find(const QString& service, const QRegularExpression& pattern)
    {
        QList<AccessibleNode> out;
        QList<AccessibleNode> level{{service, QStringLiteral("/org/a11y/atspi/accessible/root"), {}}};
        for (int depth = 0; depth < 40 && !level.isEmpty(); ++depth) {
            QList<QDBusPendingCall> names, children;
            for (const AccessibleNode& n : level) {
                QDBusMessage get = QDBusMessage::createMethodCall(n.service, n.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                                  QStringLiteral("Get"));
                get << accessibleInterface << QStringLiteral("Name");
                names << m_bus.asyncCall(get, 1000);
                children << m_bus.asyncCall(
                    QDBusMessage::createMethodCall(n.service, n.path, accessibleInterface, QStringLiteral("GetChildren")), 1000);
            }
            QList<AccessibleNode> below;
            for (int i = 0; i < level.size(); ++i) {
                names[i].waitForFinished();
                const QDBusMessage name = names[i].reply();
                if (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty()) {
                    AccessibleNode n = level[i];
                    n.name = name.arguments().first().value<QDBusVariant>().variant().toString();
                    if (pattern.match(n.name).hasMatch())
                        out << n;
                }
                children[i].waitForFinished();
                const QDBusMessage list = children[i].reply();
                if (list.type() != QDBusMessage::ReplyMessage || list.arguments().isEmpty())
                    continue;
                const QDBusArgument array = list.arguments().first().value<QDBusArgument>();
                array.beginArray();
                while (!array.atEnd()) {
                    AccessibleNode child;
                    QDBusObjectPath path;
                    array.beginStructure();
                    array >> child.service >> path;
                    array.endStructure();
                    child.path = path.path();
                    below << child;
                }
                array.endArray();
            }
            level = below;
        }
        return out;
    }

    // The node's rectangle on the screen.
    std::optional<QRect> extents(const AccessibleNode& node)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path, QStringLiteral("org.a11y.atspi.Component"),
                                                           QStringLiteral("GetExtents"));
        call << uint(0); // screen coordinates
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, 3000);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return std::nullopt;
        const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
        int x = 0, y = 0, w = 0, h = 0;
        arg.beginStructure();
        arg >> x >> y >> w >> h;
        arg.endStructure();
        return QRect(x, y, w, h);
    }

private:
    QDBusConnection m_bus;
};

class FeatureTourTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!test::onX11())
            GTEST_SKIP() << "needs an X server (run inside scripts/with-test-session)";
        if (!tree.connected())
            GTEST_SKIP() << "needs the accessibility bus (at-spi2-core)";
        env = QProcessEnvironment::systemEnvironment();
        for (const char* sub : {"config", "data", "cache", "runtime"})
            QDir().mkpath(home.path() + QLatin1Char('/') + QLatin1String(sub));
        QFile::setPermissions(home.path() + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
        // The island's tree on the accessibility bus without a screen reader.
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        writeFirstLaunchDefaults();
    }
    void TearDown() override { stopIsland(); }

    QString defaultsFile() const { return home.path() + QStringLiteral("/config/Tarvio/com.orbiquellanta.tarvio.json"); }

    // A new user: nothing answered yet, and no greeting so the launch goes
    // straight on.
    void writeFirstLaunchDefaults()
    {
        const QByteArray record = QJsonDocument(QJsonObject{{QStringLiteral("greeting"), false}}).toJson(QJsonDocument::Compact);
        const QJsonObject defaults{
            {QStringLiteral("tarvio.settings"), QJsonObject{{QStringLiteral("data"), QString::fromLatin1(record.toBase64())}}}};
        QFile f(defaultsFile());
        QDir().mkpath(QFileInfo(f).path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(defaults).toJson());
    }

    bool storedTourCompleted()
    {
        QFile f(defaultsFile());
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        return o.value(QStringLiteral("tarvio.featureTourCompleted")).toObject().value(QStringLiteral("bool")).toBool();
    }

    void startIsland(const QStringList& args = {})
    {
        island.setProcessEnvironment(env);
        island.start(binary(), args);
        ASSERT_TRUE(island.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor([&] { return islandBounds().has_value(); }, 15000))
            << "the island window did not appear: " << island.readAllStandardError().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(service = tree.serviceOf(island.processId())).isEmpty(); }, 10000))
            << "the island did not join the accessibility bus";
    }
    void stopIsland()
    {
        if (island.state() == QProcess::NotRunning)
            return;
        island.terminate();
        island.waitForFinished(5000);
    }

    std::optional<QRect> islandBounds()
    {
        const int centre = QGuiApplication::primaryScreen()->geometry().width() / 2;
        for (const ListedWindow& w : list.capture()) {
            if (w.owner == island.processId() && w.layer == 0 && w.bounds.y() < 80
                && std::abs(w.bounds.center().x() - centre) <= 2)
                return w.bounds;
        }
        return std::nullopt;
    }
    bool expanded()
    {
        const auto b = islandBounds();
        return b && b->height() > 120;
    }

    // The step the card's progress bar names ("2 of 7" is 2), 0 without a tour.
    int step()
    {
        static const QRegularExpression progress(QStringLiteral("^(\\d) of 7$"));
        const QList<AccessibleNode> found = tree.find(service, progress);
        return found.isEmpty() ? 0 : progress.match(found.first().name).captured(1).toInt();
    }
    bool waitStep(int want, int ms = 5000)
    {
        return QTest::qWaitFor([&] { return step() == want; }, ms);
    }

    // A click synthesised with XTEST on the middle of the control named `name`.
    void click(const QString& name)
    {
        const QList<AccessibleNode> found =
            tree.find(service, QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral("$")));
        ASSERT_FALSE(found.isEmpty()) << "no control named " << name.toStdString();
        std::optional<QRect> r;
        for (const AccessibleNode& n : found) {
            r = tree.extents(n);
            if (r && !r->isEmpty())
                break;
        }
        ASSERT_TRUE(r && !r->isEmpty()) << name.toStdString() << " has no place on the screen";
        test::fakeClick(test::qtConnection(), r->center().x(), r->center().y());
    }

    void shot(const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300); // the frame after the step change
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/tour-") + QLatin1String(name)
                                                             + QStringLiteral(".png"));
    }

    test::TempFolder home;
    QProcessEnvironment env;
    QProcess island;
    X11WindowList list;
    AccessibilityTree tree;
    QString service;
};

TEST_F(FeatureTourTest, FirstLaunchSkipReplayAndTabFollowing)
{
    // given a first launch: the tour opens on step 1 with the panel expanded
    startIsland();
    ASSERT_TRUE(waitStep(1, 20000)) << "the first launch opened no tour";
    shot("step1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return expanded(); }, 3000)) << "the tour did not expand the panel";

    // when Skip is clicked, completion is stored and the tour ends
    click(QStringLiteral("Skip"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedTourCompleted(); }, 3000)) << "Skip stored no completion";
    EXPECT_TRUE(waitStep(0, 3000)) << "the tour stayed after Skip";

    // then the next launch opens no tour
    stopIsland();
    startIsland();
    QTest::qWait(1500);
    EXPECT_EQ(step(), 0) << "a launch after Skip opened the tour again";

    // "--feature-tour" handed to the running island starts it again
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(binary(), {QStringLiteral("--feature-tour")});
    ASSERT_TRUE(second.waitForFinished(15000));
    ASSERT_TRUE(waitStep(1)) << "--feature-tour did not start the tour";

    // a click on the music tab during step 4 moves the tour to step 2
    for (int next = 2; next <= 4; ++next) {
        click(QStringLiteral("Next"));
        ASSERT_TRUE(waitStep(next)) << "Next did not reach step " << next;
    }
    shot("step4");
    click(QStringLiteral("Now playing"));
    EXPECT_TRUE(waitStep(2)) << "the tour did not follow the music tab";

    if (qEnvironmentVariableIsEmpty("TARVIO_SHOTS_DIR"))
        return;
    for (int next = 3; next <= 7; ++next) {
        click(QStringLiteral("Next"));
        ASSERT_TRUE(waitStep(next));
        if (next >= 6)
            shot(next == 6 ? "step6" : "step7");
    }
}

} // namespace
