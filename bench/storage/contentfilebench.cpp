// The content file at 1,000 and 10,000 notes and clips: one save beside
// write, fsync and rename of the same bytes; how long the GUI thread is
// held by a save; start and quit of the model beside an empty file.
#include "bench/storage/benchsupport.h"
#include "island/state/appmodel.h"
#include "model/archiveerror.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include <nlohmann/json.hpp>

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

// Start-up and quit of the model over `data` in a folder of its own, as
// the application runs it: the content file read in the background. Start
// is the GUI thread's time in start(); quit is what the application does at
// its end once the content is in. Also: start until the content is shown.
struct StartQuit {
    double start, quit, shown;
};

StartQuit startAndQuit(const QString& root, const std::optional<StoredData>& data, bool background = true,
                       bool keepContent = true)
{
    const AppPaths paths = AppPaths::underRoot(root);
    QDir().mkpath(paths.dataFolder());
    if (data)
        writeFsyncRename(paths.contentFile(), nlohmann::json(*data).dump());
    const qsizetype expected = data ? data->notes.size() : 0;
    std::vector<double> starts, quits, shown;
    constexpr int runs = 11;
    for (int i = 0; i < runs; ++i) {
        MemoryDefaultsDomains domains;
        FakeClock clock;
        AppModel::Services services;
        services.readContentInBackground = background;
        QElapsedTimer t;
        t.start();
        auto model = std::make_unique<AppModel>(domains, clock, paths, services);
        model->start();
        starts.push_back(t.nsecsElapsed() / 1e6);
        // An empty file's notes are "shown" at once, before it is read:
        // quit waits at least 100 ms, so that read is in as well and quit
        // never includes it.
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(1);
        std::optional<double> shownMs;
        poll.callOnTimeout([&] {
            if (!shownMs && model->notes().size() == expected)
                shownMs = t.nsecsElapsed() / 1e6;
            if (shownMs && t.nsecsElapsed() >= 100'000'000)
                loop.quit();
        });
        poll.start();
        loop.exec();
        shown.push_back(*shownMs);
        t.restart();
        // What quit does: the last save, the content left to the end of
        // the process, the rest torn down.
        model->save();
        if (keepContent)
            model->keepContentUntilExit();
        model.reset();
        quits.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(quits.begin(), quits.end());
    std::sort(shown.begin(), shown.end());
    return {starts[runs / 2], quits[runs / 2], shown[runs / 2]};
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

        ContentFileWriter writer(path, std::nullopt);
        int edit = 0;
        auto edited = [&] {
            data.notes[count / 2].text = QStringLiteral("edit %1").arg(++edit);
            return data;
        };
        // The edits are made beforehand: they are the feature's cost, not the save's.
        std::vector<StoredData> versions;
        for (int i = 0; i < 6; ++i)
            versions.push_back(edited());
        // Floor and save take turns, so neither meets more dirty pages
        // waiting to be written back than the other.
        std::vector<double> floors, saves;
        for (std::size_t i = 0; i < 5; ++i) {
            floors.push_back(bench::medianMs(1, [&] { writeFsyncRename(path + QStringLiteral(".floor"), bytes); }));
            saves.push_back(bench::medianMs(1, [&] { writer.save(versions[i]); })); // no event loop: waits
        }
        std::sort(floors.begin(), floors.end());
        std::sort(saves.begin(), saves.end());
        const double floorMs = floors[2];
        const double saveMs = saves[2];
        bench::row("one save (encode, write, fsync, rename)", saveMs, floorMs);
        const double directMs = bench::medianMs(5, [&] { encodeStoredData(data); });
        const double documentMs = bench::medianMs(5, [&] { (void)nlohmann::json(data).dump(); });
        std::printf("  encoding alone: %.2f ms; through a document and dump: %.2f ms\n", directMs, documentMs);
        const QByteArray encoded = encodeStoredData(data);
        const double writeMs = bench::medianMs(5, [&] { archive::writeFile(path + QStringLiteral(".write"), encoded); });
        bench::row("its write alone (private file, fsync, rename)", writeMs, floorMs);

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
                StoredData version = versions[5];
                QElapsedTimer t;
                t.start();
                writer.save(std::move(version));
                handOverMs = t.nsecsElapsed() / 1e6;
            });
            sinceTick.start();
            ticker.start();
            loop.exec();
        }
        std::printf("  GUI thread: save() %.3f ms; longest gap between 1 ms ticks during the write %.2f ms\n",
                    handOverMs, longestGapMs);

        const StartQuit empty = startAndQuit(folder + QStringLiteral("/empty-%1").arg(count), std::nullopt);
        const StartQuit full = startAndQuit(folder + QStringLiteral("/full-%1").arg(count), data);
        std::printf("  start %.2f ms (empty %.2f ms, x%.2f); quit %.2f ms (empty %.2f ms, x%.2f)\n", full.start,
                    empty.start, full.start / empty.start, full.quit, empty.quit, full.quit / empty.quit);
        std::printf("  content shown %.1f ms after start began (empty %.1f ms)\n", full.shown, empty.shown);
        const StartQuit freeing = startAndQuit(folder + QStringLiteral("/free-%1").arg(count), data, true, false);
        std::printf("  quit freeing every record as the model goes: %.2f ms (x%.2f)\n", freeing.quit,
                    freeing.quit / empty.quit);
        const StartQuit waiting = startAndQuit(folder + QStringLiteral("/wait-%1").arg(count), data, false);
        std::printf("  start waiting for the file instead: %.2f ms (x%.2f)\n", waiting.start, waiting.start / empty.start);
    }
    return 0;
}
