// A reply of the public song-identification service.
#include "features/media/recognition/directmusicrecognizer.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto parsed = directrecognizer::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto* song = std::get_if<std::optional<RecognizedSong>>(&parsed); song && *song) {
        const auto& s = **song;
        if (s.title.isEmpty() || (s.link && s.link->scheme() != QLatin1String("https"))
            || (s.artwork && s.artwork->scheme() != QLatin1String("https")))
            std::abort();
    }
    return 0;
}
