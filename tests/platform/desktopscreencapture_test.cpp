// The desktop's capture tools: the portal's interactive screenshot with the
// screenshot tool behind it, and the first installed recorder found by its
// desktop entry.
#include "platform/linux/desktopscreencapture.h"

#include "platform/fake/fakeclock.h"
#include "tests/support/tempfolder.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using Mode = ScreenCapture::Mode;

// The portal's Screenshot: answers with a set code, or not at all.
class FakeCapturePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit FakeCapturePortal(QDBusConnection bus) : m_bus(bus) {}
    std::optional<uint> response = 0; // nullopt: never answers
    QList<QVariantMap> calls;

public Q_SLOTS:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options)
    {
        calls << options;
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                 .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        if (response)
            QMetaObject::invokeMethod(
                this,
                [this, path, code = *response] {
                    QDBusMessage m = QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
                    m << code << QVariantMap{{"uri", QStringLiteral("file:///tmp/shot.png")}};
                    m_bus.send(m);
                },
                Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

struct CaptureLaunches {
    QList<QStringList> started; // program first
    bool starts = true;
    DesktopScreenCapture::Launcher launcher()
    {
        return [this](const QString& program, const QStringList& arguments) {
            started << (QStringList{program} + arguments);
            return starts;
        };
    }
};

std::optional<bool> openedAnswer(DesktopScreenCapture& capture, Mode mode, FakeClock* clock = nullptr,
                                 double advance = 0)
{
    std::optional<bool> opened;
    capture.openSystemCapture(mode, [&](bool v) { opened = v; });
    if (clock && advance > 0) {
        (void)QTest::qWaitFor([&] { return opened.has_value(); }, 300);
        clock->advance(advance);
    }
    (void)QTest::qWaitFor([&] { return opened.has_value(); }, 5000);
    return opened;
}

TEST(DesktopScreenCaptureTest, RecordingStartsTheFirstInstalledRecorderFromItsEntry)
{
    struct Entry {
        const char* folder; // "user" or "system"
        const char* id;
        QByteArray body;    // "@" becomes the folder of the test's programs
    };
    const QByteArray app = "[Desktop Entry]\nType=Application\nName=R\n";
    const struct {
        const char* name;
        std::vector<Entry> entries;
        QStringList started; // "@" as above; empty: none started
    } cases[] = {
        {"none installed", {}, {}},
        {"only the last of the list", {{"system", "com.obsproject.Studio", app + "Exec=@/obs %U\n"}}, {"@/obs"}},
        {"the list's order wins over the folders'",
         {{"user", "kazam", app + "Exec=@/kazam\n"},
          {"system", "simplescreenrecorder", app + "Exec=@/ssr --logfile\n"}},
         {"@/ssr", "--logfile"}},
        {"a user's hidden copy hides the system's",
         {{"user", "simplescreenrecorder", "[Desktop Entry]\nHidden=true\n"},
          {"system", "simplescreenrecorder", app + "Exec=@/ssr\n"},
          {"system", "vokoscreenNG", app + "Exec=\"@/voko\" --no-splash\n"}},
         {"@/voko", "--no-splash"}},
        {"a TryExec that is missing", {{"system", "kazam", app + "TryExec=@/gone\nExec=@/kazam\n"}}, {}},
        {"a program that is missing", {{"system", "kazam", app + "Exec=@/gone\n"}}, {}},
        {"an open quote", {{"system", "kazam", app + "Exec=\"@/kazam\n"}}, {}},
        {"not an application", {{"system", "kazam", "[Desktop Entry]\nType=Link\nExec=@/kazam\n"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        for (const char* program : {"obs", "kazam", "ssr", "voko"}) {
            const QString path = folder.write(QStringLiteral("bin/") + program, "#!/bin/sh\n");
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QString bin = folder.file("bin");
        for (const Entry& e : c.entries) {
            QByteArray body = e.body;
            body.replace('@', bin.toUtf8());
            folder.write(QStringLiteral("%1/%2.desktop").arg(e.folder, e.id), body);
        }
        FakeClock clock;
        CaptureLaunches launches;
        DesktopScreenCapture capture(clock, {.launch = launches.launcher(),
                                             .applicationDirs = {folder.file("user"), folder.file("system")},
                                             .usePortal = false});
        EXPECT_EQ(openedAnswer(capture, Mode::video), !c.started.isEmpty());
        QStringList expected = c.started;
        expected.replaceInStrings(QStringLiteral("@"), bin);
        EXPECT_EQ(launches.started, expected.isEmpty() ? QList<QStringList>{} : QList<QStringList>{expected});
    }
}

TEST(DesktopScreenCaptureTest, WithoutThePortalTheScreenshotToolOpensInItsSelectionMode)
{
    test::TempFolder folder;
    FakeClock clock;
    CaptureLaunches launches;
    DesktopScreenCapture capture(clock, {.launch = launches.launcher(), .applicationDirs = {folder.path()},
                                         .usePortal = false});
    EXPECT_EQ(openedAnswer(capture, Mode::screenshot), true);
    EXPECT_EQ(launches.started, (QList<QStringList>{{"gnome-screenshot", "-i"}}));
    launches.starts = false;
    EXPECT_EQ(openedAnswer(capture, Mode::screenshot), false) << "no tool: the caller shows its warning";
}

class DesktopScreenCapturePortalTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "needs a D-Bus session bus (run under scripts/with-test-session)";
        m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-capture-portal");
        if (!m_bus.registerService("org.freedesktop.portal.Desktop"))
            GTEST_SKIP() << "a desktop portal runs on this bus";
        portal = std::make_unique<FakeCapturePortal>(m_bus);
        ASSERT_TRUE(m_bus.registerObject("/org/freedesktop/portal/desktop", portal.get(),
                                         QDBusConnection::ExportAllSlots));
    }
    void TearDown() override
    {
        m_bus.unregisterObject("/org/freedesktop/portal/desktop");
        m_bus.unregisterService("org.freedesktop.portal.Desktop");
        QDBusConnection::disconnectFromBus("fake-capture-portal");
    }

    QDBusConnection m_bus{QString()};
    std::unique_ptr<FakeCapturePortal> portal;
    test::TempFolder folder;
    FakeClock clock;
    CaptureLaunches launches;
    DesktopScreenCapture capture{clock, {.launch = launches.launcher(), .applicationDirs = {folder.path()}}};
};

TEST_F(DesktopScreenCapturePortalTest, ThePortalsAnswerDecides)
{
    const struct {
        const char* name;
        std::optional<uint> response;
        bool toolStarts;
        bool opened;
        bool toolTried;
    } cases[] = {
        {"taken", 0u, true, true, false},
        {"cancelled by the user", 1u, true, true, false},
        {"no tool behind the portal", 2u, true, true, true},
        {"no tool anywhere", 2u, false, false, true},
        {"still with the user at the time limit", std::nullopt, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        portal->response = c.response;
        portal->calls.clear();
        launches.started.clear();
        launches.starts = c.toolStarts;
        const double wait = c.response ? 0 : DesktopScreenCapture::portalAnswerSeconds;
        EXPECT_EQ(openedAnswer(capture, Mode::screenshot, &clock, wait), c.opened);
        ASSERT_EQ(portal->calls.size(), 1);
        EXPECT_EQ(portal->calls.first().value("interactive"), QVariant(true));
        EXPECT_EQ(!launches.started.isEmpty(), c.toolTried);
    }
    // Recording is no portal's business.
    portal->calls.clear();
    EXPECT_EQ(openedAnswer(capture, Mode::video), false);
    EXPECT_TRUE(portal->calls.isEmpty());
}

TEST_F(DesktopScreenCapturePortalTest, APortalGoneFromTheBusFallsBackToTheTool)
{
    m_bus.unregisterObject("/org/freedesktop/portal/desktop");
    m_bus.unregisterService("org.freedesktop.portal.Desktop");
    EXPECT_EQ(openedAnswer(capture, Mode::screenshot), true);
    EXPECT_EQ(launches.started, (QList<QStringList>{{"gnome-screenshot", "-i"}}));
}

} // namespace

#include "desktopscreencapture_test.moc"
