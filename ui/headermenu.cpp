#include "ui/headermenu.h"

#include <QCursor>
#include <QWindow>

namespace tarvio {

void HeaderMenuState::opened()
{
    m_selectedItem = false;
    Q_EMIT tracking(true, true);
}

bool HeaderMenuState::choose(int index, int count)
{
    if (index < 0 || index >= count)
        return false;
    m_selectedItem = true;
    return true;
}

void HeaderMenuState::closed(bool pointerInWindow) { Q_EMIT tracking(false, m_selectedItem || pointerInWindow); }

bool HeaderMenuState::pointerInWindow(QObject* window) const
{
    const auto* w = qobject_cast<QWindow*>(window);
    return w && w->frameGeometry().contains(QCursor::pos(w->screen()));
}

} // namespace tarvio
