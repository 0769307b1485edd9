#pragma once

#include <QObject>
#include <QString>

namespace tarvio {

class FileManager;

// The Files & notes page's "Show": the application's data folder opened in
// the desktop's file manager. The folder is not made here; a missing one opens
// nothing and says nothing.
class FilesPage : public QObject {
    Q_OBJECT
public:
    FilesPage(FileManager* files, QString dataFolder, QObject* parent = nullptr);

    QString dataFolder() const { return m_folder; }
    Q_INVOKABLE void showDataFolder();

private:
    FileManager* m_files;
    QString m_folder;
};

} // namespace tarvio
