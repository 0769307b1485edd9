// The emoji catalogue's two file kinds: the first byte picks the catalogue
// or an annotation table; a decoded catalogue is searched.
#include "features/tools/emojicatalog.h"
#include "fuzz/fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    if (data[0] & 1) {
        (void)EmojiCatalog::decodeAnnotations(bytes);
        return 0;
    }
    if (const auto entries = EmojiCatalog::decodeCatalog(bytes))
        for (const PaletteEmoji& e : *entries)
            (void)foldedForEmojiSearch(e.name + e.glyphForTone(2));
    return 0;
}
