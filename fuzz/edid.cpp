// A monitor's EDID block as RandR reports it.
#include "platform/linux/qtscreens.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = edid::monitorName(bytes);
    if (name.size() > 13 || (!name.isEmpty() && !edid::valid(bytes)))
        std::abort();
    const QString key = edid::uuidText(bytes);
    if (key.size() != 36 || key != key.toUpper())
        std::abort();
    std::vector<ScreenInfo> screens(2);
    screens[0].name = QStringLiteral("A");
    screens[1].name = QStringLiteral("B");
    nameDisplays(screens, {{QStringLiteral("A"), bytes}, {QStringLiteral("B"), bytes}});
    if (edid::valid(bytes) && screens[0].windowSnapKey == screens[1].windowSnapKey)
        std::abort(); // two outputs with one EDID must stay apart
    return 0;
}
