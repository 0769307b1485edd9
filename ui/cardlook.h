#pragma once

#include <QObject>

namespace tarvio {

// How the cards' surface looks: glass (Liquid Touch) or the plain control
// fill. The composition root follows the settings.
class CardLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool glass READ glass NOTIFY changed)
public:
    using QObject::QObject;
    bool glass() const { return m_glass; }
    void setGlass(bool on)
    {
        if (m_glass == on)
            return;
        m_glass = on;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    bool m_glass = false;
};

} // namespace tarvio
