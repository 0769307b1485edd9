#include "features/system/input/keyboardcleaner.h"

#include "platform/keyboardgrab.h"

namespace tarvio {

KeyboardCleaner::KeyboardCleaner(Clock& clock, KeyboardGrab* grab, QObject* parent)
    : QObject(parent), m_clock(clock), m_grab(grab)
{
}

KeyboardCleaner::~KeyboardCleaner()
{
    *m_alive = false;
    if (m_active && m_grab)
        m_grab->release();
}

void KeyboardCleaner::start()
{
    stop();
    std::weak_ptr<bool> alive = m_alive;
    const bool held = m_grab && m_grab->grab([this, alive](bool escape) {
        if (alive.lock())
            keyPressed(escape);
    });
    if (!held) {
        const QString reason = QString::fromLatin1(unavailableText);
        if (m_error == reason)
            return;
        m_error = reason;
        Q_EMIT changed();
        return;
    }
    m_error.clear();
    m_active = true;
    Q_EMIT changed();
}

void KeyboardCleaner::stop()
{
    m_escapes = 0;
    if (!m_active)
        return;
    m_active = false;
    if (m_grab)
        m_grab->release();
    Q_EMIT changed();
}

void KeyboardCleaner::keyPressed(bool escape)
{
    if (!m_active || !escape)
        return;
    const double now = m_clock.monotonicSeconds();
    m_escapes = now - m_lastEscape < escapeGapSeconds ? m_escapes + 1 : 1;
    m_lastEscape = now;
    if (m_escapes >= escapesToEnd)
        stop();
}

} // namespace tarvio
