#pragma once

#include "platform/volumes.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <optional>

class QDBusArgument;
class QDBusMessage;

namespace tarvio {

// A UDisks2 "MountPoints" value (aay): each entry a file-system path,
// usually NUL-terminated. Entries that are empty, relative or hold a NUL
// inside are dropped; duplicates count once.
QStringList udisksMountPoints(const QList<QByteArray>& raw);

// Volumes over UDisks2 on the system bus; without the service nothing is
// ever mounted.
class UDisksVolumes final : public Volumes {
public:
    explicit UDisksVolumes(QDBusConnection systemBus = QDBusConnection::systemBus());
    ~UDisksVolumes() override;
    void watch(std::function<void(const QString&)> mounted, std::function<void(const QString&)> unmounted) override;
    void unwatch() override;
    void eject(const QString& mountPoint, std::function<void(bool)> done) override;

    struct Block {
        QStringList mountPoints;
        bool filesystem = false;
        bool loop = false;
        QString drive; // object path, "/" or empty for none
    };

private:
    void onAdded(const QDBusMessage& m);
    void onRemoved(const QDBusMessage& m);
    void onChanged(const QDBusMessage& m);
    void addInterfaces(const QString& path, const QDBusArgument& interfaces);
    void setMountPoints(const QString& path, const QStringList& points);

    QDBusConnection m_bus;
    QObject m_owner;
    QObject* m_signals = nullptr; // the relays of one watch
    QHash<QString, Block> m_blocks;
    bool m_seeded = false;
    std::function<void(const QString&)> m_mounted, m_unmounted;
};

} // namespace tarvio
