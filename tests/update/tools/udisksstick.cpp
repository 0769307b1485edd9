// Serves UDisks2 on the system bus named by DBUS_SYSTEM_BUS_ADDRESS (a private
// dbus-daemon, never the machine's) and, after a delay, "mounts" a stick at a
// folder, for looking at the install offer in the running program:
//   tarvio_udisks_stick <folder> [delay-seconds]
// Lines "mount" and "unmount" on standard input do so again. Unmount by a
// client empties the stick's mount points; each call is printed.
#include "tests/update/fakeudisks.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

using namespace tarvio::test;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS")) {
        fprintf(stderr, "usage: DBUS_SYSTEM_BUS_ADDRESS=<private bus> tarvio_udisks_stick <folder> [delay-seconds]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int delay = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    registerUDisksTypes();
    QDBusConnection bus = QDBusConnection::systemBus();
    FakeUDisks udisks(bus);
    if (!bus.isConnected() || !bus.registerService(kUDisksService)
        || !bus.registerVirtualObject(kUDisksRoot, &udisks, QDBusConnection::SubPath)) {
        fprintf(stderr, "tarvio_udisks_stick: cannot serve UDisks2 on that bus\n");
        return 1;
    }
    const QString stick = kUDisksRoot + QStringLiteral("/block_devices/sdz1");
    const QString drive = kUDisksRoot + QStringLiteral("/drives/Stick");
    const auto mount = [&] {
        if (!udisks.objects.contains(QDBusObjectPath(stick)))
            udisks.add(stick, block({}, drive, false));
        udisks.setMountPoints(stick, {folder});
        printf("mounted %s\n", qPrintable(folder));
        fflush(stdout);
    };
    QTimer::singleShot(delay * 1000, mount);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[256];
        const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
            const QByteArray line = pending.left(end).trimmed();
            if (line == "mount")
                mount();
            else if (line == "unmount")
                udisks.setMountPoints(stick, {});
        }
    });
    QTimer poll;
    qsizetype printed = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (; printed < udisks.calls.size(); ++printed)
            printf("call %s\n", qPrintable(udisks.calls[printed]));
        fflush(stdout);
    });
    poll.start(200);
    return app.exec();
}
