// A note's document as the editor page sends it.
#include "features/notes/noteeditordocument.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto outcome = notedocument::make(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (outcome.document && !notedocument::valid(*outcome.document))
        std::abort();
    if (!outcome.document && outcome.error.isEmpty())
        std::abort();
    return 0;
}
