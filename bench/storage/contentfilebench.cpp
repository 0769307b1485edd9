// The content file at 1,000 and 10,000 notes and clips: one save beside
// write, fsync and rename of the same bytes; how long the GUI thread is
// held by a save; start and quit of the model beside an empty file.
#include "bench/storage/benchsupport.h"
#include "model/appmodel.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace tarvio;

namespace {

StoredData content(int count)
{
    StoredData d;
    const QString text = QString(1200, QLatin1Char('n'));
    for (int i = 0; i < count; ++i) {
        QuickNote n;
        n.id = QUuid::createUuid();
        n.text = QStringLiteral("Note %1 ").arg(i) + text;
        n.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000 + i, Qt::UTC);
        n.modifiedAt = n.createdAt;
        d.notes.append(n);
        Clip c;
        c.id = QUuid::createUuid();
        c.text = QStringLiteral("A copied line of text number %1, about as long as most clips are.").arg(i);
        c.createdAt = n.createdAt;
        c.sourceName = QStringLiteral("Terminal");
        d.clips.append(c);
    }
    return d;
}

void writeFsyncRename(const QString& path, const std::string& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = target + ".tmp";
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.constData(), target.constData());
}

// Start-up and quit of the model over `data` in a folder of its own.
std::pair<double, double> startAndQuit(const QString& root, const std::optional<StoredData>& data)
{
    const AppPaths paths = AppPaths::underRoot(root);
    QDir().mkpath(paths.dataFolder());
    if (data)
        writeFsyncRename(paths.contentFile(), nlohmann::json(*data).dump());
    std::vector<double> starts, quits;
    for (int i = 0; i < 5; ++i) {
        MemoryDefaultsDomains domains;
        FakeClock clock;
        QElapsedTimer t;
        t.start();
        auto model = std::make_unique<AppModel>(domains, clock, paths, AppModel::Services{});
        model->start();
        starts.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        model->save(); // what quit does
        model.reset();
        quits.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(quits.begin(), quits.end());
    return {starts[2], quits[2]};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    for (const int count : {1000, 10000}) {
        const QString path = folder + QStringLiteral("/data-%1.json").arg(count);
        StoredData data = content(count);
        const std::string bytes = nlohmann::json(data).dump();
        std::printf("content file, %d notes and %d clips: %.1f MB\n", count, count, bytes.size() / 1e6);

        const double floorMs = bench::medianMs(5, [&] { writeFsyncRename(path + QStringLiteral(".floor"), bytes); });
        ContentFileWriter writer(path, std::nullopt);
        int edit = 0;
        auto edited = [&] {
            data.notes[count / 2].text = QStringLiteral("edit %1").arg(++edit);
            return data;
        };
        const double saveMs = bench::medianMs(5, [&] { writer.save(edited()); }); // no event loop: waits
        bench::row("one save (encode, write, fsync, rename)", saveMs, floorMs);

        // In the event loop: the GUI thread's part of a save, and the longest
        // gap a 1 ms timer sees while the writer works.
        double handOverMs = 0;
        double longestGapMs = 0;
        {
            QEventLoop loop;
            QElapsedTimer sinceTick;
            QTimer ticker;
            ticker.setInterval(1);
            const int before = writer.writeCount();
            ticker.callOnTimeout([&] {
                longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
                sinceTick.restart();
                if (writer.writeCount() > before)
                    loop.quit();
            });
            QTimer::singleShot(20, &loop, [&] {
                QElapsedTimer t;
                t.start();
                writer.save(edited());
                handOverMs = t.nsecsElapsed() / 1e6;
            });
            sinceTick.start();
            ticker.start();
            loop.exec();
        }
        std::printf("  GUI thread: save() %.3f ms; longest gap between 1 ms ticks during the write %.2f ms\n",
                    handOverMs, longestGapMs);

        const auto [emptyStart, emptyQuit] = startAndQuit(folder + QStringLiteral("/empty-%1").arg(count), std::nullopt);
        const auto [start, quit] = startAndQuit(folder + QStringLiteral("/full-%1").arg(count), data);
        std::printf("  start %.2f ms (empty %.2f ms, x%.2f); quit %.2f ms (empty %.2f ms, x%.2f)\n", start, emptyStart,
                    start / emptyStart, quit, emptyQuit, quit / emptyQuit);
    }
    return 0;
}
