// The release feed's body: decoded, re-encoded, and judged against a feed address.
#include "update/releasefeed.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto decoded = decodeRelease(bytes);
    if (const auto* release = std::get_if<TarvioRelease>(&decoded)) {
        const auto again = decodeRelease(release->toJson());
        if (!std::holds_alternative<TarvioRelease>(again) || std::get<TarvioRelease>(again) != *release)
            std::abort();
        const QUrl feed(QStringLiteral("https://releases.example.org/linux-x86_64/update.json"));
        const auto url = release->downloadURL(feed);
        if (const auto* u = std::get_if<QUrl>(&url); u && (u->scheme() != QLatin1String("https") || u->host() != feed.host()))
            std::abort();
        (void)ReleaseVersion::parse(release->version);
        (void)compatibleWith(*release, QStringLiteral("2.36"));
    }
    return 0;
}
