#pragma once

#include "platform/apppaths.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvio::test {

// A temporary folder removed at the end of the test, with helpers to lay
// out files in it.
class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes (creating parents) and returns the absolute path.
    QString write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    // XDG folders under this one.
    AppPaths paths() const { return AppPaths::underRoot(path()); }

private:
    QTemporaryDir m_dir;
};

// Permission bits of a file or folder (e.g. 0600), or -1.
int modeOf(const QString& path);

// The source tree, for fixtures.
QString sourceDir();

} // namespace tarvio::test
