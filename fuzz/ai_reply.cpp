// A chat-completions provider's reply: the first byte picks the status.
#include "features/ai/assistant/aiclient.h"
#include "features/ai/usage/usageledger.h"
#include "fuzz/fuzzsupport.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    if (size == 0)
        return 0;
    static const int statuses[] = {200, 201, 299, 400, 401, 429, 500, 302};
    HttpReply reply{statuses[data[0] % 8], QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), {}};
    const auto outcome = aiclient::mapReply(reply);
    if (const auto* error = std::get_if<AIClientError>(&outcome.answer); error && error->description().isEmpty())
        std::abort();
    if (outcome.object)
        (void)ReportedAIUsage::parse(*outcome.object, QStringLiteral("api.example.com"), QStringLiteral("m"),
                                     QDateTime::fromSecsSinceEpoch(1'750'000'000, Qt::UTC));
    return 0;
}
