#include "island/tour/featuretourtargets.h"

#include <cmath>

namespace tarvio {

void FeatureTourTargets::publish(const QString& id, QObject* owner, double x, double y, double width, double height)
{
    if (id.isEmpty() || !owner)
        return;
    const QRectF r(x, y, width, height);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height) || width < 0
        || height < 0) {
        withdraw(id, owner);
        return;
    }
    const auto it = m_marks.constFind(id);
    if (it != m_marks.cend() && it->owner == owner && it->rect == r)
        return;
    m_marks.insert(id, Mark{owner, r});
    ++m_revision;
    Q_EMIT changed();
}

void FeatureTourTargets::withdraw(const QString& id, QObject* owner)
{
    const auto it = m_marks.find(id);
    // A mark whose owner is gone can be taken away by anyone.
    if (it == m_marks.end() || (it->owner && it->owner != owner))
        return;
    m_marks.erase(it);
    ++m_revision;
    Q_EMIT changed();
}

std::optional<QRectF> FeatureTourTargets::rect(const QString& id) const
{
    const auto it = m_marks.constFind(id);
    if (it == m_marks.cend() || !it->owner)
        return std::nullopt;
    return it->rect;
}

QVariant FeatureTourTargets::sceneRect(const QString& id) const
{
    const auto r = rect(id);
    return r ? QVariant(*r) : QVariant();
}

void FeatureTourTargets::watch(bool on)
{
    const bool was = tracking();
    m_watchers = std::max(0, m_watchers + (on ? 1 : -1));
    if (tracking() != was)
        Q_EMIT trackingChanged();
}

} // namespace tarvio
