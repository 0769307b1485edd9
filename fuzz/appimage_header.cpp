// The first bytes of a file on a volume or in Downloads: AppImage and
// Debian package sniffing, which must agree with the marks they look for.
#include "update/installeritems.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool appImage = InstallerItems::isAppImageHeader(bytes);
    if (appImage && (bytes.size() < 11 || !bytes.startsWith("\x7f" "ELF")))
        std::abort();
    if (appImage && InstallerItems::isDebHeader(bytes))
        std::abort();
    return 0;
}
