// Artwork bytes from a player (an image file of any format the decoder
// reads), decoded within its limits, and the tint sampled from it.
#include "features/media/artworkdecoder.h"
#include "fuzz/fuzzsupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const auto decoded = decodeArtworkNow(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!decoded)
        return 0;
    const QImage& image = decoded->image;
    if (image.isNull() || image.width() > ThreadedArtworkDecoder::maximumSide
        || image.height() > ThreadedArtworkDecoder::maximumSide)
        std::abort();
    if (const auto tint = decoded->tint) {
        for (double c : {tint->red, tint->green, tint->blue})
            if (!(c >= 0 && c <= 1))
                std::abort();
    }
    return 0;
}
