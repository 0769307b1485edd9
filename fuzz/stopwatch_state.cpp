// The stopwatch's saved state, as data in the defaults.
#include "features/tools/stopwatch.h"
#include "fuzz/fuzzsupport.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    MemoryDefaults defaults;
    FakeClock clock;
    defaults.setData(QString::fromLatin1(Stopwatch::stateKey),
                     QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Stopwatch stopwatch(clock, defaults);
    stopwatch.restore();
    return 0;
}
