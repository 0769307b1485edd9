#pragma once

#include <QUrl>

namespace tarvio {

// Opens addresses in the user's default applications (the browser for
// https). Only https addresses are opened; anything else is refused.
class Workspace {
public:
    virtual ~Workspace() = default;
    // False when the address was refused or nothing could open it.
    virtual bool open(const QUrl& url) = 0;

    static bool allowed(const QUrl& url)
    {
        return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    }
};

} // namespace tarvio
