#pragma once

#include <QString>
#include <optional>

namespace tarvio::companion {

// The folder of imported companion pictures inside the data folder.
QString charactersFolder(const QString& dataFolder);

struct ImportResult {
    QString path;  // the copy, on success
    QString error; // the banner's detail, on failure
    bool ok() const { return error.isEmpty(); }
};

// Copies a picked picture into `folder` as "<UPPER-UUID>.<ext or png>",
// mode 0600. A file the image reader cannot read is refused; nothing is
// copied then.
ImportResult importCharacterImage(const QString& picked, const QString& folder);

// The stored path when it may be drawn: after links, a regular file inside
// `folder`; otherwise none.
std::optional<QString> usableCustomImage(const QString& stored, const QString& folder);

} // namespace tarvio::companion
