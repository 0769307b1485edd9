#pragma once

#include "platform/apppaths.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>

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

// What a store may find at its path instead of a file: a FIFO nobody
// writes to, and a link to an endless device.
// linkToZero only where nothing is written: a store that wrongly writes
// through a link would replace the machine's /dev/zero. linkToFifo points
// into the test's own folder instead.
enum class SpecialFile { fifo, linkToZero, linkToFifo };
// Lays one out at `path` (creating parents); false when the system refused.
bool makeSpecialFile(const QString& path, SpecialFile kind);
// Runs `work`, and ends the whole test program with a message when it has
// not returned within `ms`: a read that blocks or never ends.
void finishesWithin(int ms, const char* what, const std::function<void()>& work);

// Permission bits of a file or folder (e.g. 0600), or -1.
int modeOf(const QString& path);

// The source tree, for fixtures.
QString sourceDir();

} // namespace tarvio::test
