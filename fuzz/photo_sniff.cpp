// A photo's bytes from the camera or the folder: the HEIC brand check and
// the kind, then the thumbnail decoder within its limits.
#include "features/system/camera/cameraphotolibrary.h"
#include "features/system/camera/photosniff.h"
#include "fuzz/fuzzsupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool heic = isHeic(bytes);
    if (heic != (sniffPhoto(bytes, false) == PhotoKind::heic) || heic != (sniffPhoto(bytes, true) == PhotoKind::heic))
        std::abort();
    if (photoExtension(sniffPhoto(bytes, true)).isEmpty())
        std::abort();
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size())
        return 0;
    file.flush();
    const QImage thumb = CameraPhotoLibrary::makeThumbnail(file.fileName());
    if (thumb.width() > CameraPhotoLibrary::thumbnailSide || thumb.height() > CameraPhotoLibrary::thumbnailSide)
        std::abort();
    return 0;
}
