#include "features/tools/keyboardcleaner.h"

namespace tarvio {

void KeyboardCleaner::start()
{
    stop();
    const QString reason = QString::fromLatin1(unavailableText);
    if (m_error == reason)
        return;
    m_error = reason;
    Q_EMIT changed();
}

void KeyboardCleaner::stop()
{
    if (!m_active)
        return;
    m_active = false;
    Q_EMIT changed();
}

} // namespace tarvio
