// A first verifiedFile() of a 250 MB archive against `sha256sum` of the
// same file, side by side, and a second call, which only looks at the
// file's size and change time.
#include "update/updatedownloadcache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

using namespace tarvio;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    UpdateDownloadCache cache(dir.path());
    const qint64 size = TarvioRelease::maximumSize;
    QByteArray block(1 << 20, '\0');
    for (qsizetype i = 0; i < block.size(); i += 4)
        *reinterpret_cast<quint32*>(block.data() + i) = QRandomGenerator::global()->generate();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    TarvioRelease release;
    release.size = size;
    {
        QFile out(dir.filePath(QStringLiteral("archive")));
        out.open(QIODevice::WriteOnly);
        for (qint64 written = 0; written < size;) {
            const qint64 n = std::min<qint64>(block.size(), size - written);
            out.write(block.constData(), n);
            hash.addData(QByteArrayView(block.constData(), n));
            written += n;
        }
    }
    release.sha256 = QString::fromLatin1(hash.result().toHex());
    QFile::rename(dir.filePath(QStringLiteral("archive")), cache.pathFor(release));

    // Warm the page cache for both.
    const auto quietly = [](const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(program, arguments);
        p.waitForFinished(-1);
    };
    quietly(QStringLiteral("cat"), {cache.pathFor(release)});
    QElapsedTimer t;
    t.start();
    quietly(QStringLiteral("sha256sum"), {cache.pathFor(release)});
    const double baseline = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    const bool first = cache.verifiedFile(release).has_value();
    const double firstSeconds = double(t.nsecsElapsed()) / 1e9;
    t.restart();
    const bool second = cache.verifiedFile(release).has_value();
    const double secondSeconds = double(t.nsecsElapsed()) / 1e9;
    std::printf("sha256sum %.3f s, first verifiedFile %.3f s (%.2fx, limit 1.2x), second %.6f s (%.4fx of the first, limit 0.01x)\n",
                baseline, firstSeconds, firstSeconds / baseline, secondSeconds, secondSeconds / firstSeconds);
    const bool ok = first && second && firstSeconds <= 1.2 * baseline && secondSeconds <= 0.01 * firstSeconds;
    std::printf("%s\n", ok ? "within limits" : "OUT OF LIMITS");
    return ok ? 0 : 1;
}
