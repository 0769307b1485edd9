// The Now Playing adapter's output stream, fed in two chunks so lines split
// across reads are exercised too.
#include "features/media/mediastream.h"
#include "fuzz/fuzzsupport.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto bytes = fuzz::bytesOf(data, size);
    const std::size_t cut = size ? data[0] % (size + 1) : 0;
    MediaLineDecoder decoder;
    auto snapshots = decoder.append(QByteArrayView(bytes.data(), qsizetype(cut)));
    for (auto& s : decoder.append(QByteArrayView(bytes.data() + cut, qsizetype(size - cut))))
        snapshots.push_back(std::move(s));
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
    for (const auto& s : snapshots) {
        (void)s.isAvailable();
        const double p = s.position(at);
        if (p < 0)
            std::abort();
    }
    if (decoder.buffered() > MediaLineDecoder::maximumBuffer)
        std::abort();
    return 0;
}
