// Calendar events' locations and notes, as the meeting-link detector reads them.
#include "features/info/meetinglinks.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio::meetinglink;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QUrl& url : detectLinks(text))
        if (!url.isValid())
            std::abort();
    const auto join = extract(std::nullopt, text, text);
    if (join && (join->host().isEmpty() || !join->scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive)))
        std::abort();
    return 0;
}
