#include "platform/linux/udisksvolumes.h"
#include "tests/update/fakeudisks.h"
#include "tests/support/wait.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::test;

TEST(UDisksVolumes, MountPointsDecodeAsPaths)
{
    EXPECT_EQ(udisksMountPoints({QByteArray("/media/a\0", 9), "/media/b", QByteArray("/media/a\0", 9), "",
                                 QByteArray(1, '\0'), "relative", QByteArray("/x\0y", 4), "/media/caf\xc3\xa9"}),
              (QStringList{"/media/a", "/media/b", QString::fromUtf8("/media/caf\xc3\xa9")}));
}

TEST(UDisksVolumes, AnnouncesMountsAndEjectsThroughTheService)
{
    registerUDisksTypes();
    auto serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-udisks"));
    auto clientBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("udisks-client"));
    ASSERT_TRUE(serviceBus.isConnected());
    FakeUDisks udisks(serviceBus);
    if (!serviceBus.registerService(kUDisksService))
        GTEST_SKIP() << "UDisks2 is taken on this bus";
    ASSERT_TRUE(serviceBus.registerVirtualObject(kUDisksRoot, &udisks, QDBusConnection::SubPath));
    const QString image = kUDisksRoot + QStringLiteral("/block_devices/loop0");
    const QString stick = kUDisksRoot + QStringLiteral("/block_devices/sdb1");
    const QString drive = kUDisksRoot + QStringLiteral("/drives/Stick");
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
    serviceBus.unregisterService(kUDisksService);
}
