#include "platform/linux/desktopworkspace.h"

#include <QDesktopServices>

namespace tarvio {

bool DesktopWorkspace::open(const QUrl& url)
{
    if (!allowed(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopWorkspace::openWeb(const QUrl& url)
{
    if (!allowedWeb(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool DesktopWorkspace::openMail(const QString& address)
{
    const QUrl url = mailAddress(address);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace tarvio
