#include "ui/haptics.h"

namespace tarvio {

void Haptics::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    Q_EMIT enabledChanged();
}

void Haptics::performTrackpadFeedback()
{
    if (!m_enabled)
        return;
    ++m_ticks;
    Q_EMIT ticksChanged();
}

} // namespace tarvio
