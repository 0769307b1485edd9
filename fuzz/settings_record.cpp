// The settings record stored as data in the defaults.
#include "fuzz/fuzzsupport.h"
#include "island/state/appmodel.h"
#include "platform/fake/memorydefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto decoded = TarvioSettings::decoded(bytes))
        (void)decoded->encoded();

    MemoryDefaults defaults;
    defaults.setData(QString::fromLatin1(AppModel::settingsKey), bytes);
    (void)AppModel::restoredSettings(defaults);
    // Read again, the side copy of an unreadable record is not rewritten.
    const int writes = defaults.writeCount();
    (void)AppModel::restoredSettings(defaults);
    if (defaults.writeCount() != writes && !TarvioSettings::decoded(bytes))
        std::abort();
    return 0;
}
