// The stored watchlist: what decodes encodes back to the same list.
#include "features/info/stocks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio::stocks;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto items = decodeWatchlist(bytes);
    if (!items)
        return 0;
    if (items->size() > maximumItems)
        std::abort();
    for (const StockItem& item : *items)
        if (validSymbol(item.symbol) != item.symbol)
            std::abort();
    if (decodeWatchlist(encodeWatchlist(*items)) != items)
        std::abort();
    return 0;
}
