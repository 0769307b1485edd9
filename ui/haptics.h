#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The one haptic tick of the kit's controls. Linux has no trackpad haptics,
// so a tick only counts; the settings' trackpad-haptics switch still governs.
class Haptics : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int ticks READ ticks NOTIFY ticksChanged)
public:
    explicit Haptics(QObject* parent = nullptr) : QObject(parent) {}

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int ticks() const { return m_ticks; }

    Q_INVOKABLE void performTrackpadFeedback();
    // For a pressed flag: a tick when it turns true, nothing when it turns false.
    Q_INVOKABLE void pressedChanged(bool pressed)
    {
        if (pressed)
            performTrackpadFeedback();
    }

Q_SIGNALS:
    void enabledChanged();
    void ticksChanged();

private:
    bool m_enabled = true;
    int m_ticks = 0;
};

} // namespace tarvio
