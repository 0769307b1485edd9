#include "features/info/meetinglinks.h"

#include <QRegularExpression>

namespace tarvio::meetinglink {

namespace {

bool webScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isWebURL(const QUrl& url) { return url.isValid() && webScheme(url) && !url.host().isEmpty(); }

bool meetingHost(const QString& host)
{
    const QString h = host.toLower();
    for (const QString& entry : meetingHosts())
        if (h == entry || h.endsWith(QLatin1Char('.') + entry))
            return true;
    return false;
}

// Punctuation that ends a sentence rather than the link; a closing bracket
// stays when the link opened one.
QString trimTail(QString link)
{
    static const QString closers = QStringLiteral(".,;:!?'\"");
    while (!link.isEmpty()) {
        const QChar last = link.back();
        if (closers.contains(last)) {
            link.chop(1);
            continue;
        }
        const auto pair = [&link, last](QChar open, QChar close) {
            return last == close && link.count(open) < link.count(close);
        };
        if (pair(QLatin1Char('('), QLatin1Char(')')) || pair(QLatin1Char('['), QLatin1Char(']')) ||
            pair(QLatin1Char('{'), QLatin1Char('}'))) {
            link.chop(1);
            continue;
        }
        break;
    }
    return link;
}

} // namespace

const QList<QString>& meetingHosts()
{
    static const QList<QString> hosts = {
        QStringLiteral("meet.google.com"),    QStringLiteral("zoom.us"),        QStringLiteral("teams.microsoft.com"),
        QStringLiteral("teams.live.com"),     QStringLiteral("webex.com"),      QStringLiteral("whereby.com"),
        QStringLiteral("meet.jit.si"),        QStringLiteral("gotomeeting.com"), QStringLiteral("facetime.apple.com"),
    };
    return hosts;
}

QList<QUrl> detectLinks(const QString& text)
{
    // A scheme starts after something that is not part of a word, so
    // "xhttps://" is no link and "(https://" is.
    static const QRegularExpression link(
        QStringLiteral("(?<![\\w.+-])(?:[A-Za-z][A-Za-z0-9+.-]*://[^\\s<>\"]+|mailto:[^\\s<>\"]+|www\\.[^\\s<>\"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QList<QUrl> out;
    auto it = link.globalMatch(text);
    while (it.hasNext()) {
        QString found = trimTail(it.next().captured(0));
        if (found.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            found.prepend(QLatin1String("http://"));
        const QUrl url(found, QUrl::StrictMode);
        if (url.isValid())
            out.append(url);
    }
    return out;
}

std::optional<QUrl> extract(const std::optional<QUrl>& eventURL, const std::optional<QString>& location,
                            const std::optional<QString>& notes)
{
    if (eventURL && isWebURL(*eventURL))
        return *eventURL;
    for (const auto* text : {&location, &notes}) {
        if (!*text)
            continue;
        for (const QUrl& url : detectLinks(**text))
            if (isWebURL(url) && meetingHost(url.host()))
                return url;
    }
    return std::nullopt;
}

} // namespace tarvio::meetinglink
