// brew's installed and outdated documents.
#include "features/apps/packages/packagemanager.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)parseBrewInstalled(bytes);
    (void)parseBrewOutdated(bytes);
    return 0;
}
