// The stored custom search engines: decoded, cleaned as at loading, and each
// kept engine asked for an address.
#include "features/tools/quicksearch.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto engines = decodeQuickSearchEngines(bytes);
    if (!engines)
        return 0;
    for (const QuickSearchEngine& e : QuickSearchStore::validatedCustomEngines(*engines)) {
        (void)e.url(QStringLiteral("fuzz query"));
        (void)QuickSearchRequest::resolve(e.name, *engines, QuickSearchEngine::builtIn().first());
    }
    return 0;
}
