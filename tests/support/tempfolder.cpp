#include "tests/support/tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvio::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/tarvio-test-XXXXXX")) {}

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return full;
}

bool makeSpecialFile(const QString& path, SpecialFile kind)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    if (kind == SpecialFile::fifo)
        return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == SpecialFile::linkToFifo) {
        // The target lives in a folder of its own, out of the store's sight,
        // removed when the test process ends.
        static QTemporaryDir targets(QDir::tempPath() + QStringLiteral("/tarvio-fifo-XXXXXX"));
        static int count = 0;
        const QByteArray target = QFile::encodeName(targets.filePath(QString::number(++count)));
        return targets.isValid() && ::mkfifo(target.constData(), 0600) == 0 &&
               ::symlink(target.constData(), name.constData()) == 0;
    }
    return ::symlink("/dev/zero", name.constData()) == 0;
}

void finishesWithin(int ms, const char* what, const std::function<void()>& work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done; })) {
            std::fprintf(stderr, "FAILED: %s did not finish within %d ms\n", what, ms);
            std::fflush(stderr);
            std::_Exit(1);
        }
    });
    work();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}

QByteArray TempFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

int modeOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return static_cast<int>(st.st_mode & 07777);
}

const char* sourceDirFallback();

QString sourceDir()
{
    const QString env = qEnvironmentVariable("TARVIO_SOURCE_DIR");
    return env.isEmpty() ? QString::fromUtf8(sourceDirFallback()) : env;
}

} // namespace tarvio::test
