#include "settings/pages/tarvio/filespage.h"

#include "platform/filemanager.h"

#include <QFileInfo>

namespace tarvio {

FilesPage::FilesPage(FileManager* files, QString dataFolder, QObject* parent)
    : QObject(parent), m_files(files), m_folder(std::move(dataFolder))
{
}

void FilesPage::showDataFolder()
{
    if (!m_files || m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        return;
    m_files->showFolders({QFileInfo(m_folder).absoluteFilePath()});
}

} // namespace tarvio
