#pragma once

#include "platform/archiveextractor.h"

namespace tarvio {

// libarchive, reading gzip-compressed tar files; the library is loaded the
// first time an archive is unpacked.
class LibArchiveExtractor final : public ArchiveExtractor {
public:
    std::optional<QString> extract(const QString& archive, const QString& folder, qint64 maxBytes) const override;
};

} // namespace tarvio
