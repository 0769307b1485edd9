// The teleprompter: its record as a backup holds it, and its script file.
#include "features/notes/parlostore.h"
#include "fuzz/fuzzsupport.h"
#include "platform/base/jsontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    MemoryDefaults defaults;
    FakeClock clock;
    const auto folder = fuzz::scratch() / "Tarvio";
    fuzz::writeFile(folder / "parlo.txt", fuzz::bytesOf(data, size));
    ParloStore store(defaults, clock, QString::fromStdString(folder.string()));
    (void)store.preferences();

    if (const auto record = jsontext::parse(fuzz::bytesOf(data, size))) {
        try {
            const auto preferences = record->get<ParloPreferences>();
            if (store.restore(preferences) && store.preferences().script != preferences.script)
                std::abort();
        } catch (const nlohmann::json::exception&) {
        }
    }
    store.flush();
    return 0;
}
