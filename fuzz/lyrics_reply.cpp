// A lyrics service reply and the LRC text it carries.
#include "features/media/lyricsclient.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto bytes = fuzz::bytesOf(data, size);
    const auto result = decodeLyricsReply(bytes, QStringLiteral("Song"), QStringLiteral("Band"), 200);
    for (qsizetype i = 1; i < result.lines.size(); ++i)
        if (result.lines[i - 1].time > result.lines[i].time || result.lines[i].text.isEmpty())
            std::abort();
    const auto lines = parseLrc(QString::fromUtf8(bytes.data(), qsizetype(size)));
    for (const auto& line : lines)
        if (!(line.time >= 0) || line.text.trimmed() != line.text)
            std::abort();
    return 0;
}
