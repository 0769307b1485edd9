// The chart service's answers.
#include "features/info/stocks.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio::stocks;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ParseResult result = parseQuote(bytes, QStringLiteral("AAPL"));
    if (const auto* quote = std::get_if<StockQuote>(&result)) {
        if (!std::isfinite(quote->price) || quote->price < 0 || !std::isfinite(quote->previous) ||
            quote->symbol.toUpper() != QStringLiteral("AAPL"))
            std::abort();
        for (double p : quote->points)
            if (!std::isfinite(p) || p < 0)
                std::abort();
        (void)sparkline(quote->points, 60, 28);
        (void)changeText(*quote);
    }
    return 0;
}
