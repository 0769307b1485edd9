#include "platform/linux/udisksvolumes.h"

#include "platform/linux/dbussignal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QSet>

namespace tarvio {

namespace {
const QString kService = QStringLiteral("org.freedesktop.UDisks2");
const QString kRoot = QStringLiteral("/org/freedesktop/UDisks2");
const QString kObjectManager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBlock = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString kFilesystem = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString kLoop = QStringLiteral("org.freedesktop.UDisks2.Loop");
const QString kDrive = QStringLiteral("org.freedesktop.UDisks2.Drive");
constexpr int kCallTimeoutMs = 25000; // an unmount waits for buffers to flush

QList<QByteArray> byteArrays(const QVariant& value)
{
    QList<QByteArray> out;
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto arg = value.value<QDBusArgument>();
        if (arg.currentType() != QDBusArgument::ArrayType)
            return out;
        arg.beginArray();
        while (!arg.atEnd()) {
            QByteArray bytes;
            arg >> bytes;
            out << bytes;
        }
        arg.endArray();
    } else if (value.canConvert<QByteArrayList>()) {
        out = value.value<QByteArrayList>();
    }
    return out;
}

void call(const QDBusConnection& bus, QObject* owner, const QString& path, const QString& interface,
          const QString& method, std::function<void(bool)> done)
{
    auto msg = QDBusMessage::createMethodCall(kService, path, interface, method);
    msg << QVariant::fromValue(QVariantMap()); // no options
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(msg, kCallTimeoutMs), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(!watcher->isError());
    });
}
} // namespace

QStringList udisksMountPoints(const QList<QByteArray>& raw)
{
    QStringList points;
    for (QByteArray bytes : raw) {
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        if (bytes.isEmpty() || bytes.contains('\0') || !bytes.startsWith('/'))
            continue;
        const QString path = QFile::decodeName(bytes);
        if (!points.contains(path))
            points << path;
    }
    return points;
}

UDisksVolumes::UDisksVolumes(QDBusConnection systemBus)
    : m_bus(std::move(systemBus))
{
}

UDisksVolumes::~UDisksVolumes() = default;

void UDisksVolumes::watch(std::function<void(const QString&)> mounted, std::function<void(const QString&)> unmounted)
{
    unwatch();
    m_mounted = std::move(mounted);
    m_unmounted = std::move(unmounted);
    if (!m_bus.isConnected())
        return;
    m_signals = new QObject(&m_owner);
    auto relay = [this](void (UDisksVolumes::*fn)(const QDBusMessage&)) {
        return new DBusSignalRelay([this, fn](const QDBusMessage& m) { (this->*fn)(m); }, m_signals);
    };
    relay(&UDisksVolumes::onAdded)->connectTo(m_bus, kService, kRoot, kObjectManager, QStringLiteral("InterfacesAdded"));
    relay(&UDisksVolumes::onRemoved)->connectTo(m_bus, kService, kRoot, kObjectManager, QStringLiteral("InterfacesRemoved"));
    relay(&UDisksVolumes::onChanged)->connectTo(m_bus, kService, QString(), kProperties, QStringLiteral("PropertiesChanged"));
    // What is mounted now is the starting point; only later changes are
    // announced.
    auto msg = QDBusMessage::createMethodCall(kService, kRoot, kObjectManager, QStringLiteral("GetManagedObjects"));
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(msg), m_signals);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_signals, [this, watcher] {
        watcher->deleteLater();
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            && reply.arguments().first().userType() == qMetaTypeId<QDBusArgument>()) {
            const auto arg = reply.arguments().first().value<QDBusArgument>();
            if (arg.currentType() == QDBusArgument::MapType) {
                arg.beginMap();
                while (!arg.atEnd()) {
                    QDBusObjectPath path;
                    arg.beginMapEntry();
                    arg >> path;
                    addInterfaces(path.path(), arg);
                    arg.endMapEntry();
                }
                arg.endMap();
            }
        }
        m_seeded = true;
    });
}

void UDisksVolumes::unwatch()
{
    delete m_signals;
    m_signals = nullptr;
    m_blocks.clear();
    m_seeded = false;
    m_mounted = nullptr;
    m_unmounted = nullptr;
}

void UDisksVolumes::addInterfaces(const QString& path, const QDBusArgument& interfaces)
{
    if (interfaces.currentType() != QDBusArgument::MapType)
        return;
    Block& block = m_blocks[path];
    std::optional<QStringList> points;
    interfaces.beginMap();
    while (!interfaces.atEnd()) {
        QString name;
        QVariantMap props;
        interfaces.beginMapEntry();
        interfaces >> name >> props;
        interfaces.endMapEntry();
        if (name == kFilesystem) {
            block.filesystem = true;
            points = udisksMountPoints(byteArrays(props.value(QStringLiteral("MountPoints"))));
        } else if (name == kLoop) {
            block.loop = true;
        } else if (name == kBlock) {
            block.drive = props.value(QStringLiteral("Drive")).value<QDBusObjectPath>().path();
        }
    }
    interfaces.endMap();
    if (points)
        setMountPoints(path, *points);
}

void UDisksVolumes::onAdded(const QDBusMessage& m)
{
    const auto args = m.arguments();
    if (args.size() < 2 || args[1].userType() != qMetaTypeId<QDBusArgument>())
        return;
    addInterfaces(args[0].value<QDBusObjectPath>().path(), args[1].value<QDBusArgument>());
}

void UDisksVolumes::onRemoved(const QDBusMessage& m)
{
    const auto args = m.arguments();
    if (args.size() < 2)
        return;
    const QString path = args[0].value<QDBusObjectPath>().path();
    const QStringList gone = args[1].toStringList();
    auto it = m_blocks.find(path);
    if (it == m_blocks.end())
        return;
    if (gone.contains(kFilesystem)) {
        setMountPoints(path, {});
        it = m_blocks.find(path);
        it->filesystem = false;
    }
    if (gone.contains(kLoop))
        it->loop = false;
    if (gone.contains(kBlock))
        m_blocks.erase(it);
}

void UDisksVolumes::onChanged(const QDBusMessage& m)
{
    const auto args = m.arguments();
    if (args.size() < 2 || args[0].toString() != kFilesystem)
        return;
    const QVariantMap changed = qdbus_cast<QVariantMap>(args[1]);
    const auto value = changed.constFind(QStringLiteral("MountPoints"));
    if (value != changed.cend())
        setMountPoints(m.path(), udisksMountPoints(byteArrays(*value)));
}

void UDisksVolumes::setMountPoints(const QString& path, const QStringList& points)
{
    Block& block = m_blocks[path];
    const QStringList before = block.mountPoints;
    block.mountPoints = points;
    if (!m_seeded)
        return;
    // Copies: a handler may unwatch, which clears the table.
    const auto unmounted = m_unmounted;
    const auto mounted = m_mounted;
    for (const QString& p : before)
        if (!points.contains(p) && unmounted)
            unmounted(p);
    for (const QString& p : points)
        if (!before.contains(p) && mounted)
            mounted(p);
}

void UDisksVolumes::eject(const QString& mountPoint, std::function<void(bool)> done)
{
    QString path;
    for (auto it = m_blocks.cbegin(); it != m_blocks.cend(); ++it)
        if (it->mountPoints.contains(mountPoint))
            path = it.key();
    if (path.isEmpty() || !m_bus.isConnected()) {
        QMetaObject::invokeMethod(&m_owner, [done] { done(false); }, Qt::QueuedConnection);
        return;
    }
    const Block block = m_blocks.value(path);
    const QDBusConnection bus = m_bus;
    QObject* owner = &m_owner;
    call(bus, owner, path, kFilesystem, QStringLiteral("Unmount"), [=](bool unmounted) {
        if (!unmounted)
            return done(false);
        // A disk image's loop device is detached; a stick's drive ejected.
        if (block.loop)
            return call(bus, owner, path, kLoop, QStringLiteral("Delete"), done);
        if (!block.drive.isEmpty() && block.drive != QLatin1String("/"))
            return call(bus, owner, block.drive, kDrive, QStringLiteral("Eject"), done);
        done(true);
    });
}

} // namespace tarvio
