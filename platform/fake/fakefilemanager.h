#pragma once

#include "platform/filemanager.h"

#include <vector>

namespace tarvio {

// Records every request.
class FakeFileManager final : public FileManager {
public:
    std::vector<QStringList> revealed;
    std::vector<QStringList> folders;
    void reveal(const QStringList& paths) override { revealed.push_back(paths); }
    std::vector<QString> openedFolders;
    void openFolder(const QString& path) override { openedFolders.push_back(path); }
    void showFolders(const QStringList& paths) override { folders.push_back(paths); }
};

} // namespace tarvio
