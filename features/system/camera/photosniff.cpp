#include "features/system/camera/photosniff.h"

#include <array>
#include <cstring>

namespace tarvio {

namespace {

bool heicBrand(const char* brand)
{
    // HEVC still images; "hevc"/"hevx" are sequences, another type.
    static constexpr std::array<const char*, 4> brands = {"heic", "heix", "heim", "heis"};
    for (const char* b : brands)
        if (std::memcmp(brand, b, 4) == 0)
            return true;
    return false;
}

quint32 bigEndian32(const char* p)
{
    return (quint32(quint8(p[0])) << 24) | (quint32(quint8(p[1])) << 16) | (quint32(quint8(p[2])) << 8)
        | quint32(quint8(p[3]));
}

} // namespace

bool isHeic(const QByteArray& bytes)
{
    // size(4) "ftyp" major(4) minor(4) compatible brands(4 each).
    if (bytes.size() < 16 || std::memcmp(bytes.constData() + 4, "ftyp", 4) != 0)
        return false;
    const char* data = bytes.constData();
    if (heicBrand(data + 8))
        return true;
    // A box size of 0 runs to the end, 1 means a 64-bit size (never an ftyp's).
    quint32 boxSize = bigEndian32(data);
    if (boxSize == 0)
        boxSize = quint32(qMin<qsizetype>(bytes.size(), 4096));
    if (boxSize < 16 || boxSize > quint32(bytes.size()))
        return false;
    // Only "mif1"/"msf1" files list HEIC among their compatible brands.
    const bool imageFile = std::memcmp(data + 8, "mif1", 4) == 0 || std::memcmp(data + 8, "msf1", 4) == 0;
    if (!imageFile)
        return false;
    for (quint32 at = 16; at + 4 <= boxSize; at += 4)
        if (heicBrand(data + at))
            return true;
    return false;
}

PhotoKind sniffPhoto(const QByteArray& bytes, bool decodable)
{
    if (isHeic(bytes))
        return PhotoKind::heic;
    if (!decodable)
        return PhotoKind::none;
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PhotoKind::jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PhotoKind::png;
    return PhotoKind::otherImage;
}

QString photoExtension(PhotoKind kind)
{
    return kind == PhotoKind::heic ? QStringLiteral("heic") : QStringLiteral("jpg");
}

} // namespace tarvio
