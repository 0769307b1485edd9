#include "platform/linux/libarchiveextractor.h"

#include "platform/ondemandmodule.h"

namespace tarvio {

std::optional<QString> LibArchiveExtractor::extract(const QString& archive, const QString& folder, qint64 maxBytes) const
{
    using Entry = const ArchiveExtractor* (*)();
    static const Entry entry = onDemandEntry<Entry>("tarvio-archive.so", "tarvio_archive_extractor");
    const ArchiveExtractor* extractor = entry ? entry() : nullptr;
    if (!extractor)
        return QStringLiteral("The archive reader cannot be loaded.");
    return extractor->extract(archive, folder, maxBytes);
}

} // namespace tarvio
