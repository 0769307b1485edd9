// A recording stream's properties as the sound server sends them.
#include "platform/linux/pulseaudioclients.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    // Name NUL value NUL, repeated; names are tried both as they are and
    // as the three that matter.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> parts = bytes.split('\0');
    static const QByteArray names[] = {"pipewire.access.portal.app_id", "application.process.binary",
                                       "application.process.id"};
    std::vector<std::pair<QByteArray, QByteArray>> props, known;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        props.emplace_back(parts[i], parts[i + 1]);
        known.emplace_back(names[(i / 2) % 3], parts[i + 1] + QByteArray(1, '\0'));
    }
    for (const auto* list : {&props, &known})
        if (const auto c = pulseprops::recordingClient(*list))
            if (c->identity.isEmpty() || c->identity.contains(QLatin1Char('/')) || c->pid < 0)
                std::abort();
    return 0;
}
