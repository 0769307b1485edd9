#include "platform/linux/udisksvolumes.h"
#include "tests/support/wait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Interfaces>;
const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");

QVariant mountPoints(const QStringList& paths)
{
    QByteArrayList raw;
    for (const QString& p : paths)
        raw << p.toUtf8() + QByteArray(1, '\0');
    return QVariant::fromValue(raw);
}

// UDisks2 as far as the volumes need it: the object manager, a disk image's
// loop device and a stick on a drive, each method answering or failing.
class FakeUDisks : public QDBusVirtualObject {
public:
    explicit FakeUDisks(QDBusConnection bus) : m_bus(std::move(bus)) {}
    Objects objects;
    QStringList calls;
    QStringList failing; // "path method"

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override
    {
        if (m.member() == QLatin1String("GetManagedObjects")) {
            bus.send(m.createReply(QVariant::fromValue(objects)));
            return true;
        }
        const QString call = m.path() + QLatin1Char(' ') + m.member();
        calls << call;
        if (failing.contains(call)) {
            bus.send(m.createErrorReply(QStringLiteral("org.freedesktop.UDisks2.Error.Failed"), QStringLiteral("busy")));
            return true;
        }
        bus.send(m.createReply());
        if (m.member() == QLatin1String("Unmount"))
            setMountPoints(m.path(), {});
        return true;
    }
    void add(const QString& path, const Interfaces& interfaces)
    {
        objects.insert(QDBusObjectPath(path), interfaces);
        auto s = QDBusMessage::createSignal(kRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                            QStringLiteral("InterfacesAdded"));
        s << QVariant::fromValue(QDBusObjectPath(path)) << QVariant::fromValue(interfaces);
        m_bus.send(s);
    }
    void remove(const QString& path)
    {
        auto s = QDBusMessage::createSignal(kRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                            QStringLiteral("InterfacesRemoved"));
        s << QVariant::fromValue(QDBusObjectPath(path)) << QVariant(objects.take(QDBusObjectPath(path)).keys());
        m_bus.send(s);
    }
    void setMountPoints(const QString& path, const QStringList& points)
    {
        objects[QDBusObjectPath(path)][QStringLiteral("org.freedesktop.UDisks2.Filesystem")]
            [QStringLiteral("MountPoints")] = mountPoints(points);
        auto s = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("PropertiesChanged"));
        s << QStringLiteral("org.freedesktop.UDisks2.Filesystem")
          << QVariant::fromValue(QVariantMap{{QStringLiteral("MountPoints"), mountPoints(points)}}) << QStringList();
        m_bus.send(s);
    }

private:
    QDBusConnection m_bus;
};

Interfaces block(const QStringList& points, const QString& drive, bool loop)
{
    Interfaces i{{QStringLiteral("org.freedesktop.UDisks2.Block"),
                  {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(drive))}}},
                 {QStringLiteral("org.freedesktop.UDisks2.Filesystem"), {{QStringLiteral("MountPoints"), mountPoints(points)}}}};
    if (loop)
        i.insert(QStringLiteral("org.freedesktop.UDisks2.Loop"), {});
    return i;
}

} // namespace

TEST(UDisksVolumes, MountPointsDecodeAsPaths)
{
    EXPECT_EQ(udisksMountPoints({QByteArray("/media/a\0", 9), "/media/b", QByteArray("/media/a\0", 9), "",
                                 QByteArray(1, '\0'), "relative", QByteArray("/x\0y", 4), "/media/caf\xc3\xa9"}),
              (QStringList{"/media/a", "/media/b", QString::fromUtf8("/media/caf\xc3\xa9")}));
}

TEST(UDisksVolumes, AnnouncesMountsAndEjectsThroughTheService)
{
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<Objects>();
    auto serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-udisks"));
    auto clientBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("udisks-client"));
    ASSERT_TRUE(serviceBus.isConnected());
    FakeUDisks udisks(serviceBus);
    if (!serviceBus.registerService(kService))
        GTEST_SKIP() << "UDisks2 is taken on this bus";
    ASSERT_TRUE(serviceBus.registerVirtualObject(kRoot, &udisks, QDBusConnection::SubPath));
    const QString image = kRoot + QStringLiteral("/block_devices/loop0");
    const QString stick = kRoot + QStringLiteral("/block_devices/sdb1");
    const QString drive = kRoot + QStringLiteral("/drives/Stick");
    udisks.objects.insert(QDBusObjectPath(image), block({"/media/u/Old"}, "/", true));

    UDisksVolumes volumes(clientBus);
    QStringList events;
    volumes.watch([&](const QString& p) { events << "+" + p; }, [&](const QString& p) { events << "-" + p; });
    // What was mounted before is not announced, and goes quietly... until it changes.
    QTest::qWait(200);
    EXPECT_TRUE(events.isEmpty());
    udisks.add(stick, block({}, drive, false));
    udisks.setMountPoints(stick, {"/media/u/STICK"});
    TARVIO_ASSERT_SOON(events == QStringList{"+/media/u/STICK"}, 3000);

    // A stick: unmounted, then its drive ejected.
    std::optional<bool> ejected;
    volumes.eject("/media/u/STICK", [&](bool ok) { ejected = ok; });
    TARVIO_ASSERT_SOON(ejected.has_value(), 3000);
    EXPECT_TRUE(*ejected);
    EXPECT_EQ(udisks.calls, (QStringList{stick + " Unmount", drive + " Eject"}));
    TARVIO_ASSERT_SOON(events.size() == 2, 3000);
    EXPECT_EQ(events[1], "-/media/u/STICK");

    // A disk image: unmounted, then its loop device detached; a busy one fails.
    udisks.calls.clear();
    udisks.failing = QStringList{image + " Unmount"};
    ejected.reset();
    volumes.eject("/media/u/Old", [&](bool ok) { ejected = ok; });
    TARVIO_ASSERT_SOON(ejected.has_value(), 3000);
    EXPECT_FALSE(*ejected);
    udisks.failing.clear();
    ejected.reset();
    volumes.eject("/media/u/Old", [&](bool ok) { ejected = ok; });
    TARVIO_ASSERT_SOON(ejected.has_value(), 3000);
    EXPECT_TRUE(*ejected);
    EXPECT_EQ(udisks.calls, (QStringList{image + " Unmount", image + " Unmount", image + " Delete"}));
    TARVIO_ASSERT_SOON(events.size() == 3, 3000);
    EXPECT_EQ(events[2], "-/media/u/Old");

    // An unknown mount point fails; an object going away unmounts it.
    ejected.reset();
    volumes.eject("/nowhere", [&](bool ok) { ejected = ok; });
    TARVIO_ASSERT_SOON(ejected.has_value(), 3000);
    EXPECT_FALSE(*ejected);
    udisks.setMountPoints(stick, {"/media/u/STICK"});
    TARVIO_ASSERT_SOON(events.size() == 4, 3000);
    udisks.remove(stick);
    TARVIO_ASSERT_SOON(events.size() == 5, 3000);
    EXPECT_EQ(events[4], "-/media/u/STICK");

    // Unwatched, nothing more is heard.
    volumes.unwatch();
    udisks.add(stick, block({"/media/u/STICK"}, drive, false));
    QTest::qWait(200);
    EXPECT_EQ(events.size(), 5);
    serviceBus.unregisterService(kService);
}
