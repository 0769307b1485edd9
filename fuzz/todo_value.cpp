// The to-do list, as data in the defaults.
#include "features/notes/localtodostore.h"
#include "fuzz/fuzzsupport.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MemoryDefaults defaults;
    FakeClock clock;
    defaults.setData(LocalTodoStore::key, bytes);
    LocalTodoStore store(defaults, clock);
    (void)store.active();
    (void)store.completed();
    // What was read is written back and reads the same.
    if (!store.restore(store.archive()))
        std::abort();
    if (LocalTodoStore(defaults, clock).archive() != store.archive())
        std::abort();
    return 0;
}
