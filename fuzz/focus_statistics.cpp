// The focus statistics as the defaults file holds them: an object of keys
// and their stored values.
#include "features/timer/focustimer.h"
#include "fuzz/fuzzsupport.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/base/jsontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto document = jsontext::parse(fuzz::bytesOf(data, size));
    if (!document || !document->is_object())
        return 0;
    MemoryDefaults defaults;
    for (const auto& [key, stored] : document->items())
        if (const auto value = DefaultsValue::fromStored(stored))
            defaults.setValue(QString::fromStdString(key), *value);
    const auto before = defaults.value(QString::fromLatin1(FocusTimer::historyKey));
    FakeClock clock;
    FakeIslandContext island;
    TimerState state;
    FocusTimer timer(clock, defaults, island,
                     FocusTimer::Host{.activity = [&] { return state; },
                                      .setActivity = [&](const TimerState& t) { state = t; },
                                      .bannerActivityWidth = [] { return 290.0; },
                                      .closeTimerPreview = {}});
    timer.loadStatistics();
    (void)timer.focusWeek();
    const bool read = !timer.statistics().history.empty();
    timer.recordFocusSession();
    // A history that did not read is kept aside, never lost.
    if (before && !read && defaults.value(QString::fromLatin1(FocusTimer::unreadableHistoryKey)) != before
        && before->toDictionary() && !before->toDictionary()->empty())
        std::abort();
    return 0;
}
