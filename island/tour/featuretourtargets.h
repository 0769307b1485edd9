#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <optional>

namespace tarvio {

// Where the views the tour points at are: each marked view publishes its id
// and its rectangle in the window's scene coordinates, and withdraws it when
// it goes. A later mark under the same id replaces the earlier one; only
// the current owner withdraws it. Main thread.
class FeatureTourTargets final : public QObject {
    Q_OBJECT
    // Counts every change, so bindings that read a rectangle follow it.
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    // True while an overlay shows; the marks follow their geometry only then.
    Q_PROPERTY(bool tracking READ tracking NOTIFY trackingChanged)
public:
    using QObject::QObject;

    int revision() const { return m_revision; }
    bool tracking() const { return m_watchers > 0; }

    Q_INVOKABLE void publish(const QString& id, QObject* owner, double x, double y, double width, double height);
    Q_INVOKABLE void withdraw(const QString& id, QObject* owner);
    std::optional<QRectF> rect(const QString& id) const;
    // The rectangle, or undefined when nothing carries the id.
    Q_INVOKABLE QVariant sceneRect(const QString& id) const;

    // An overlay starts and stops watching.
    Q_INVOKABLE void watch(bool on);

Q_SIGNALS:
    void changed();
    void trackingChanged();

private:
    struct Mark {
        QPointer<QObject> owner;
        QRectF rect;
    };
    QHash<QString, Mark> m_marks;
    int m_revision = 0;
    int m_watchers = 0;
};

} // namespace tarvio
