// The AI usage ledger, as data in the defaults.
#include "features/ai/usage/usageledger.h"
#include "fuzz/fuzzsupport.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeClock clock;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    defaults.setData(QString::fromLatin1(AIUsageLedger::storageKey), bytes);
    AIUsageLedger ledger(defaults, island, clock);
    (void)ledger.total();
    (void)ledger.today();
    const auto records = ledger.records();
    if (records.size() > AIUsageLedger::cap)
        std::abort();
    ledger.save();
    AIUsageLedger again(defaults, island, clock);
    if (again.records().size() != records.size())
        std::abort();
    return 0;
}
