#pragma once
// A private sound server for integration tests, never the user's own.

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <optional>

namespace tarvio::test {

// Starts a private sound server with one null output "out" and one null
// input "mic" (or the devices given) on `socket`; answers why not, or nothing.
inline QString startPulseServer(QProcess& server, const QString& dir, const QString& socket,
                                const QStringList& devices = {"-L", "module-null-sink sink_name=out", "-L",
                                                              "module-null-source source_name=mic"})
{
    const QString exe = QStandardPaths::findExecutable("pulseaudio");
    if (exe.isEmpty())
        return "pulseaudio is not installed";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir);
    env.insert("XDG_RUNTIME_DIR", dir);
    // Off the session bus, where a second server would find the first and
    // quit; off the display too, whose bus a server launches and leaves to the
    // next one to find.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    server.setProcessEnvironment(env);
    // The socket module comes last, so the devices exist once it is open.
    server.start(exe, QStringList{"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes"} + devices
                          + QStringList{"-L", "module-native-protocol-unix socket=" + socket + " auth-anonymous=1"});
    if (!server.waitForStarted(5000))
        return "pulseaudio did not start";
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || server.state() != QProcess::Running; }, 10000)
        || !QFile::exists(socket))
        return "pulseaudio exited without opening its socket";
    // The socket's file is there from its bind, a moment before it listens.
    const auto accepts = [&] {
        QLocalSocket probe;
        probe.connectToServer(socket);
        return probe.waitForConnected(500);
    };
    if (!QTest::qWaitFor(accepts, 10000))
        return "pulseaudio opened its socket but takes no connection";
    return {};
}

// Runs pactl against the server PULSE_SERVER names; its output, or nullopt on failure.
inline std::optional<QString> pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable("pactl"), args);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace tarvio::test
