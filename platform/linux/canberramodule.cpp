// The event sounds' module (tarvio-canberra.so): libcanberra, loaded at
// the first named sound (platform/linux/systemsoundplayer.h).
#include <canberra.h>
#include <cstdint>

namespace {

// One context for the whole process, never destroyed: destroying it unloads
// the sound-server driver while that driver's thread may still be running,
// which crashes the process.
ca_context* processCanberra()
{
    static ca_context* context = [] {
        ca_context* c = nullptr;
        if (ca_context_create(&c) != CA_SUCCESS)
            return static_cast<ca_context*>(nullptr);
        ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Tarvio", nullptr);
        return c;
    }();
    return context;
}

} // namespace

// Plays the sound theme's `eventId` as `id`; false when nothing plays.
extern "C" __attribute__((visibility("default"))) bool tarvio_canberra_play(std::uint32_t id, const char* eventId)
{
    ca_context* c = processCanberra();
    return c && ca_context_play(c, id, CA_PROP_EVENT_ID, eventId, CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
        == CA_SUCCESS;
}

extern "C" __attribute__((visibility("default"))) void tarvio_canberra_cancel(std::uint32_t id)
{
    if (ca_context* c = processCanberra())
        ca_context_cancel(c, id);
}
