#include "features/apps/desktopid.h"

#include <algorithm>

namespace tarvio {

bool isPlainDesktopId(const QString& id)
{
    if (id.isEmpty() || id.size() > 255 || id.contains(QLatin1String("..")))
        return false;
    if (id.front() == QLatin1Char('.') || id.front() == QLatin1Char('-'))
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_')
            || c == QLatin1Char('-') || c == QLatin1Char('+');
    });
}

} // namespace tarvio
