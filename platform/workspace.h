#pragma once

#include <QString>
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
    // A new message in the mail program, to one bare address (no name, no
    // second address, no subject or body). False when refused.
    virtual bool openMail(const QString& address) = 0;

    static bool allowed(const QUrl& url)
    {
        return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
    }
    // "mailto:" and the address, when it is one bare address; else invalid.
    static QUrl mailAddress(const QString& address)
    {
        const QString a = address.trimmed();
        const qsizetype at = a.indexOf(QLatin1Char('@'));
        if (at <= 0 || at != a.lastIndexOf(QLatin1Char('@')) || at == a.size() - 1)
            return {};
        for (QChar c : a)
            if (c.isSpace() || c.unicode() < 0x21 || QStringLiteral("?&,;:<>\"()[]\\%#/").contains(c))
                return {};
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(a);
        return url.isValid() ? url : QUrl();
    }
    static bool allowedWeb(const QUrl& url)
    {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
               !url.host().isEmpty() && url.userName().isEmpty() && url.password().isEmpty();
    }
};

} // namespace tarvio
