// The launcher's pinned applications as the defaults hold them.
#include "features/apps/launcher/applauncherstore.h"
#include "fuzz/fuzzsupport.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/memorydefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto list = AppLauncherStore::decode(bytes); list && AppLauncherStore::valid(*list)) {
        // What we write we read back as it was.
        if (AppLauncherStore::decode(AppLauncherStore::encode(*list)) != list)
            std::abort();
    }
    static FakeIslandContext island;
    MemoryDefaults defaults;
    defaults.setData(QLatin1String(AppLauncherStore::storageKey), bytes);
    AppLauncherStore store(defaults, {.island = island, .launch = {}, .dataFolders = {}, .searchPath = {}});
    for (const PinnedApplication& app : store.applications())
        (void)store.name(app);
    return 0;
}
