#pragma once

#include "platform/defaults.h"

#include <QString>

namespace tarvio {

// Keeps a stored value that could not be read under `asideKey` before its
// own key is written anew. A value set aside earlier stays, so a different
// one takes the next free key (`asideKey.2`, `.3`...); the same one again
// is not stored twice.
inline void setAside(Defaults& defaults, const QString& asideKey, const DefaultsValue& value)
{
    for (int n = 1;; ++n) {
        const QString aside = n == 1 ? asideKey : asideKey + QLatin1Char('.') + QString::number(n);
        const std::optional<DefaultsValue> held = defaults.value(aside);
        if (!held) {
            defaults.setValue(aside, value);
            return;
        }
        if (*held == value)
            return;
    }
}

} // namespace tarvio
