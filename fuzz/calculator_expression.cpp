// A calculator line as typed (or pasted), evaluated; a value is committed
// and read back.
#include "features/tools/calculator.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto value = Calculator(line, 21).evaluate())
        (void)Calculator(calculatorCommitText(*value), *value).evaluate();
    return 0;
}
