// A backup of 20 000 clips and 5 000 notes: export (gather, encode, write)
// and import (read, decode, check) against dumping and parsing the same
// document with the JSON library alone. Prints both medians and the ratio,
// which should stay at or below 2.
#include "platform/privatefile.h"
#include "settings/pages/settingsbackup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvio;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

StoredData content()
{
    StoredData data;
    const QDateTime base = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 20000; ++i) {
        Clip clip;
        clip.id = QUuid::createUuid();
        clip.text = QStringLiteral("Copied text number %1 with a few more words to make it longer").arg(i);
        clip.createdAt = base.addSecs(-i);
        clip.pinned = i % 50 == 0;
        data.clips.append(clip);
    }
    for (int i = 0; i < 5000; ++i) {
        QuickNote note;
        note.id = QUuid::createUuid();
        note.text = QStringLiteral("Note %1\nA second line of the note, and a third one.").arg(i);
        note.createdAt = base.addSecs(-i);
        data.notes.append(note);
    }
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.json"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.json"));
    const StoredData data = content();
    SettingsBackupExport exporter;
    exporter.settings = [] { return TarvioSettings(); };
    exporter.content = [&data] { return data; };
    SettingsBackupImport importer;
    std::size_t imported = 0;
    importer.restoreContent = [&imported](const TarvioSettings&, QList<Clip> clips, QList<ShelfItem>,
                                          QList<QuickNote> notes) { imported = clips.size() + notes.size(); };

    std::vector<double> backupMs, plainMs, keptMs;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        if (const auto error = exporter.write(path, QDateTime::currentDateTimeUtc()))
            return std::fprintf(stderr, "export failed: %s\n", qPrintable(*error)), 1;
        const auto outcome = importer.importPath(path);
        if (!outcome.imported)
            return std::fprintf(stderr, "import failed: %s\n", qPrintable(outcome.message)), 1;
        backupMs.push_back(t.nsecsElapsed() / 1e6);

        // The same document, already built, dumped and parsed by the library.
        // Like the import, which frees the document it parsed, the round
        // ends when what it made is freed; the time before that is shown too.
        const nlohmann::json document = exporter.gather(QDateTime::currentDateTimeUtc()).toJson();
        t.restart();
        {
            const std::string text = document.dump(2);
            // The library's own text, written without a copy.
            if (writePrivateFile(plainPath, QByteArray::fromRawData(text.data(), qsizetype(text.size()))))
                return 1;
            QFile file(plainPath);
            if (!file.open(QIODevice::ReadOnly))
                return 1;
            const QByteArray bytes = file.readAll();
            const auto parsed = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
            if (!parsed.is_object())
                return 1;
            keptMs.push_back(t.nsecsElapsed() / 1e6);
        }
        plainMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const double backup = median(backupMs), plain = median(plainMs), kept = median(keptMs);
    std::printf("records %zu  backup %.1f ms  json alone %.1f ms (%.1f before freeing)  ratio %.2f (%.2f)\n",
                imported, backup, plain, kept, backup / plain, backup / kept);
    return backup / plain <= 2.0 ? 0 : 2;
}
