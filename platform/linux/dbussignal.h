#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <functional>

namespace tarvio {

// Hands a D-Bus signal to a function (QtDBus connects signals to slots only).
class DBusSignalRelay : public QObject {
    Q_OBJECT
public:
    explicit DBusSignalRelay(std::function<void(const QDBusMessage&)> fn, QObject* parent = nullptr)
        : QObject(parent), m_fn(std::move(fn)) {}
    // An empty `path` matches every object of the service.
    bool connectTo(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
                   const QString& name)
    {
        return bus.connect(service, path, interface, name, this, SLOT(relay(QDBusMessage)));
    }

public Q_SLOTS:
    void relay(const QDBusMessage& m)
    {
        if (m_fn)
            m_fn(m);
    }

private:
    std::function<void(const QDBusMessage&)> m_fn;
};

} // namespace tarvio
