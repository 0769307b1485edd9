#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace tarvio {

// Fixes from one Qt Positioning source; made by tarvio-positioning.so, which
// QtLocationSource opens the first time a position is asked for.
class PositionFeed {
public:
    virtual ~PositionFeed() = default;
    // One fix or one error follows, later.
    virtual void requestUpdate(int timeoutMs) = 0;
    std::function<void(double latitude, double longitude)> onPosition;
    std::function<void(bool accessRefused)> onError;
};

// The module's entry: a new feed from the named source, or null when there
// is none.
using MakePositionFeed = PositionFeed* (*)(const QString& plugin, const QVariantMap& parameters);

} // namespace tarvio
