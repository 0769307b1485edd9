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
    // A results page of a web search: http or https, with a host and
    // without user info. False when refused or nothing could open it.
    virtual bool openWeb(const QUrl& url) = 0;

    static bool allowed(const QUrl& url)
    {
        return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    }
    static bool allowedWeb(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
               !url.host().isEmpty() && url.userName().isEmpty() && url.password().isEmpty();
    }
};

} // namespace tarvio
