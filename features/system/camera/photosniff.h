#pragma once

#include <QByteArray>
#include <QString>

namespace tarvio {

// What a photo's bytes are, from their first bytes alone (no decoding).
enum class PhotoKind { none, jpeg, png, heic, otherImage };

// HEIC is an ISO media file whose "ftyp" box names a HEVC image brand;
// AVIF and other brands of the same container are not HEIC.
bool isHeic(const QByteArray& bytes);

// `decodable` says whether the image decoder reads the bytes (HEIC counts
// without one, as this desktop may lack its plugin).
PhotoKind sniffPhoto(const QByteArray& bytes, bool decodable);

// The saved file's extension: "heic" for HEIC, else "jpg"; the bytes are
// written unchanged either way.
QString photoExtension(PhotoKind kind);

} // namespace tarvio
