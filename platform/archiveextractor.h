#pragma once

#include <QString>
#include <optional>

namespace tarvio {

// Unpacks a compressed tar archive into a folder.
class ArchiveExtractor {
public:
    virtual ~ArchiveExtractor() = default;
    // Only plain files and folders with relative names that stay inside
    // `folder` are written, up to `maxBytes` in all; any other member
    // (a link, a device, an absolute or "../" name) fails the whole
    // extraction. Returns an error text, or nothing on success.
    virtual std::optional<QString> extract(const QString& archive, const QString& folder, qint64 maxBytes) const = 0;
};

} // namespace tarvio
