// The window manager's Spaces list, as JSON text.
#include "model/spaces.h"
#include "platform/base/jsontext.h"

#include <cstdlib>
#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto doc = jsontext::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc)
        return 0;
    const auto displays = SpacesSnapshot::decode(*doc);
    if (!displays)
        return 0;
    if (displays->isEmpty() || displays->size() > 32)
        std::abort();
    for (const ManagedSpacesDisplay& d : *displays) {
        if (!d.current() || d.spaces.size() > 128)
            std::abort();
        std::set<std::uint64_t> ids;
        for (int i = 0; i < d.spaces.size(); ++i) {
            const ManagedSpace& s = d.spaces[i];
            if (s.id == 0 || s.position != i + 1 || !ids.insert(s.id).second || s.identity.isEmpty())
                std::abort();
            if (SpaceNavigationPlan::nextOffset(d, s.id).value_or(9) > 1)
                std::abort();
        }
    }
    return 0;
}
