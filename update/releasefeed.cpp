#include "update/releasefeed.h"

#include "platform/base/jsontext.h"

#include <cctype>
#include <gnu/libc-version.h>
#include <limits>

namespace tarvio {

QString errorDescription(UpdateFailure failure)
{
    switch (failure) {
    case UpdateFailure::invalidRelease:
        return QStringLiteral("The update information is invalid.");
    case UpdateFailure::authentication:
        return QStringLiteral("The release server requires access. Add a read-only token in Update server settings.");
    case UpdateFailure::unavailable:
        return QStringLiteral("The update server is unavailable. Try again later.");
    case UpdateFailure::incompatible:
        return QStringLiteral("This update requires a newer version of macOS.");
    case UpdateFailure::invalidDownload:
        return QStringLiteral("The downloaded update could not be verified.");
    case UpdateFailure::signature:
        return QStringLiteral("The update signature does not match the installed Tarvio.");
    case UpdateFailure::installLocation:
        return QStringLiteral("Move Tarvio to Applications before updating.");
    case UpdateFailure::installation:
        return QStringLiteral("The update could not be installed. Your current version is preserved.");
    }
    return {};
}

std::optional<ReleaseVersion> ReleaseVersion::parse(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (pieces.size() < 2 || pieces.size() > 4)
        return std::nullopt;
    ReleaseVersion version;
    for (const QString& piece : pieces) {
        if (piece.isEmpty())
            return std::nullopt;
        qint64 value = 0;
        for (QChar c : piece) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            const int digit = c.unicode() - '0';
            if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
                return std::nullopt;
            value = value * 10 + digit;
        }
        version.m_components.push_back(value);
    }
    return version;
}

bool operator<(const ReleaseVersion& a, const ReleaseVersion& b)
{
    const std::size_t n = std::max(a.m_components.size(), b.m_components.size());
    for (std::size_t i = 0; i < n; ++i) {
        const qint64 x = i < a.m_components.size() ? a.m_components[i] : 0;
        const qint64 y = i < b.m_components.size() ? b.m_components[i] : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

std::variant<QUrl, UpdateFailure> TarvioRelease::downloadURL(const QUrl& feedURL) const
{
    const auto invalid = UpdateFailure::invalidRelease;
    if (!ReleaseVersion::parse(version) || !ReleaseVersion::parse(minimumSystemVersion))
        return invalid;
    if (size < 1 || size > maximumSize)
        return invalid;
    if (sha256.size() != 64)
        return invalid;
    for (QChar c : sha256) {
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return invalid;
    }
    const QUrl relative(download, QUrl::StrictMode);
    if (!relative.isValid() && !download.isEmpty())
        return invalid;
    const QUrl url = feedURL.resolved(relative);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return invalid;
    if (url.host() != feedURL.host())
        return invalid;
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return invalid;
    // The release archive is a gzip-compressed tar file.
    if (!url.path().toLower().endsWith(QLatin1String(".tar.gz")))
        return invalid;
    return url;
}

QByteArray TarvioRelease::toJson() const
{
    nlohmann::json notesJson = nlohmann::json::array();
    for (const QString& n : notes)
        notesJson.push_back(n.toStdString());
    const nlohmann::json j = {{"version", version.toStdString()},
                              {"minimumSystemVersion", minimumSystemVersion.toStdString()},
                              {"download", download.toStdString()},
                              {"sha256", sha256.toStdString()},
                              {"size", size},
                              {"notes", notesJson}};
    return QByteArray::fromStdString(j.dump());
}

std::variant<TarvioRelease, QString> decodeRelease(const QByteArray& body)
{
    std::string error;
    const auto parsed = jsontext::parse(std::string_view(body.constData(), std::size_t(body.size())), &error);
    if (!parsed)
        return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
    const nlohmann::json& j = *parsed;
    if (!j.is_object())
        return QStringLiteral("The data couldn't be read because it isn't in the correct format.");
    const auto missing = [](const char* key) {
        return QStringLiteral("The data couldn't be read because it is missing (%1).").arg(QLatin1String(key));
    };
    const auto wrongType = [](const char* key) {
        return QStringLiteral("The data couldn't be read because it isn't in the correct format (%1).").arg(QLatin1String(key));
    };
    TarvioRelease r;
    const std::pair<const char*, QString*> texts[] = {{"version", &r.version},
                                                      {"minimumSystemVersion", &r.minimumSystemVersion},
                                                      {"download", &r.download},
                                                      {"sha256", &r.sha256}};
    for (const auto& [key, field] : texts) {
        const auto it = j.find(key);
        if (it == j.end())
            return missing(key);
        if (!it->is_string())
            return wrongType(key);
        *field = QString::fromStdString(it->get<std::string>());
    }
    const auto size = j.find("size");
    if (size == j.end())
        return missing("size");
    if (size->is_number_integer() && !(size->is_number_unsigned() && size->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())))
        r.size = size->get<qint64>();
    else
        return wrongType("size");
    const auto notes = j.find("notes");
    if (notes == j.end())
        return missing("notes");
    if (!notes->is_array())
        return wrongType("notes");
    for (const auto& n : *notes) {
        if (!n.is_string())
            return wrongType("notes");
        r.notes << QString::fromStdString(n.get<std::string>());
    }
    return r;
}

bool compatibleWith(const TarvioRelease& release, const QString& systemVersion)
{
    const auto minimum = ReleaseVersion::parse(release.minimumSystemVersion);
    const auto running = ReleaseVersion::parse(systemVersion);
    if (!minimum || !running)
        return false;
    return !(*running < *minimum);
}

QString runningSystemVersion() { return QString::fromLatin1(gnu_get_libc_version()); }

bool acceptableFeedURL(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userName().isEmpty()
        && url.password().isEmpty();
}

} // namespace tarvio
