// An install tree's manifest: parsed, written back and read again unchanged.
#include "update/updatemanifest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto manifest = UpdateManifest::parse(bytes)) {
        const auto again = UpdateManifest::parse(manifest->toJson());
        if (!again || !(*again == *manifest))
            std::abort();
        for (auto it = manifest->files.cbegin(); it != manifest->files.cend(); ++it) {
            if (it.key().startsWith(QLatin1Char('/')) || it.key().split(QLatin1Char('/')).contains(QStringLiteral("..")))
                std::abort();
        }
    }
    return 0;
}
