// A recording read back for its signature: the WAV reader, then the
// signature of what it gives.
#include "features/media/recognition/directmusicrecognizer.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto samples = directrecognizer::wavSamples(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!samples)
        return 0;
    if (samples->size() < AudioFingerprint::minimumSamples || samples->size() > AudioFingerprint::maximumSamples)
        std::abort();
    const auto f = AudioFingerprint::generate(*samples);
    if (!f || f->encoded().size() < 56)
        std::abort();
    return 0;
}
