// A reply of the cloud song-recognition service.
#include "features/media/recognition/acrcloudrecognizer.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto answer = acrcloud::decodeReply(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (const auto* song = std::get_if<std::optional<RecognizedSong>>(&answer)) {
        if (*song && ((*song)->title.isEmpty() || ((*song)->link && (*song)->link->host() != QLatin1String(acrcloud::trackHost))))
            std::abort();
    }
    return 0;
}
