// The translation service's answer body, decoded as a 200 reply.
#include "features/tools/translation.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)tarvio::TextTranslationClient::decode(bytes, 200);
    return 0;
}
