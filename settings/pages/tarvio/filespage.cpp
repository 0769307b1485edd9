#include "settings/pages/tarvio/filespage.h"

#include "platform/workspace.h"

#include <QFileInfo>
#include <QUrl>

namespace tarvio {

FilesPage::FilesPage(Workspace* workspace, QString dataFolder, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_folder(std::move(dataFolder))
{
}

void FilesPage::showDataFolder()
{
    if (!m_workspace || m_folder.isEmpty() || !QFileInfo(m_folder).isDir())
        return;
    m_workspace->open(QUrl::fromLocalFile(m_folder));
}

} // namespace tarvio
