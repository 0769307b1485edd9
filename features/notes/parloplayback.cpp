#include "features/notes/parloplayback.h"

#include <Qt>
#include <cmath>

namespace tarvio {

double ParloPlayback::offset(const QDateTime& t) const
{
    if (!startedAt)
        return anchor;
    double elapsed = startedAt->msecsTo(t) / 1000.0;
    if (!(elapsed >= 0))
        elapsed = 0;
    return anchor + elapsed * speed;
}

void ParloPlayback::toggle(const QDateTime& t, double s)
{
    if (!startedAt) {
        speed = s;
        startedAt = t;
        return;
    }
    anchor = offset(t);
    startedAt.reset();
}

void ParloPlayback::changeSpeed(double s, const QDateTime& t)
{
    if (startedAt) {
        anchor = offset(t);
        startedAt = t;
    }
    speed = s;
}

void ParloPlayback::seek(double distance, const QDateTime& t)
{
    const double next = offset(t) + distance;
    anchor = next >= 0 ? next : 0; // NaN falls to 0 as well
    if (startedAt)
        startedAt = t;
}

ParloKey parloKey(int qtKey, bool shift)
{
    switch (qtKey) {
    case Qt::Key_Space: return {ParloKeyAction::Toggle, true};
    case Qt::Key_Escape: return {ParloKeyAction::Restart, true};
    case Qt::Key_Left: return shift ? ParloKey{ParloKeyAction::SeekBack, true} : ParloKey{};
    case Qt::Key_Right: return shift ? ParloKey{ParloKeyAction::SeekAhead, true} : ParloKey{};
    case Qt::Key_Down: return shift ? ParloKey{ParloKeyAction::Slower, true} : ParloKey{};
    case Qt::Key_Up: return shift ? ParloKey{ParloKeyAction::Faster, true} : ParloKey{};
    default: return {};
    }
}

} // namespace tarvio
