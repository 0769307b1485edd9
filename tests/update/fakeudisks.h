#pragma once

// UDisks2 as far as the volumes need it, on any bus: the volumes test serves
// it on the test session, and tarvio_udisks_stick on a bus given to the
// program as its system bus.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

namespace tarvio::test {

using Interfaces = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Interfaces>;
inline const QString kUDisksService = QStringLiteral("org.freedesktop.UDisks2");
inline const QString kUDisksRoot = QStringLiteral("/org/freedesktop/UDisks2");

inline QVariant mountPoints(const QStringList& paths)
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
        auto s = QDBusMessage::createSignal(kUDisksRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                            QStringLiteral("InterfacesAdded"));
        s << QVariant::fromValue(QDBusObjectPath(path)) << QVariant::fromValue(interfaces);
        m_bus.send(s);
    }
    void remove(const QString& path)
    {
        auto s = QDBusMessage::createSignal(kUDisksRoot, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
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

inline Interfaces block(const QStringList& points, const QString& drive, bool loop)
{
    Interfaces i{{QStringLiteral("org.freedesktop.UDisks2.Block"),
                  {{QStringLiteral("Drive"), QVariant::fromValue(QDBusObjectPath(drive))}}},
                 {QStringLiteral("org.freedesktop.UDisks2.Filesystem"), {{QStringLiteral("MountPoints"), mountPoints(points)}}}};
    if (loop)
        i.insert(QStringLiteral("org.freedesktop.UDisks2.Loop"), {});
    return i;
}

// The types the object manager's answers carry.
inline void registerUDisksTypes()
{
    qDBusRegisterMetaType<QByteArrayList>();
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<Objects>();
}

} // namespace tarvio::test
