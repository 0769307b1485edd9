// A 1 MB defaults file of ordinary values: start (reading it) and one
// setValue written out, beside fwrite of the same bytes.
#include "bench/storage/benchsupport.h"
#include "platform/linux/jsonfiledefaults.h"
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace tarvio;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString path = folder + QStringLiteral("/defaults.json");
    QFile::remove(path);
    {
        JsonFileDefaults d(path);
        for (int i = 0; QFile(path).size() < 1'000'000;) {
            for (int j = 0; j < 500; ++i, ++j) {
                const QString key = QStringLiteral("bench.key.%1").arg(i);
                switch (i % 4) {
                case 0: d.setString(key, QStringLiteral("a value of ordinary length %1").arg(i)); break;
                case 1: d.setInteger(key, i * 7919); break;
                case 2: d.setValue(key, DefaultsValue::dictionary({{"x", i}, {"y", {1, 2, 3}}, {"name", "item"}})); break;
                default: d.setData(key, QByteArray(48, char(i))); break;
                }
            }
            d.flush();
        }
    }
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    std::printf("defaults file: %.2f MB\n", bytes.size() / 1e6);

    const double fwriteMs = bench::medianMs(21, [&] {
        const QByteArray out = (folder + QStringLiteral("/floor.json")).toLocal8Bit();
        FILE* f = std::fopen(out.constData(), "wb");
        std::fwrite(bytes.constData(), 1, bytes.size(), f);
        std::fclose(f);
    });
    const double freadMs = bench::medianMs(21, [&] {
        QFile in(path);
        in.open(QIODevice::ReadOnly);
        (void)in.readAll();
    });
    const double startMs = bench::medianMs(21, [&] { JsonFileDefaults d(path); });
    // The earlier reader: one parse of the whole file into a tree.
    const double parseMs = bench::medianMs(21, [&] {
        (void)nlohmann::json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    });
    JsonFileDefaults d(path);
    int n = 0;
    const double setMs = bench::medianMs(21, [&] { d.setInteger(QStringLiteral("bench.counter"), ++n); });
    const double setFlushMs = bench::medianMs(21, [&] {
        d.setInteger(QStringLiteral("bench.counter"), ++n);
        d.flush();
    });
    bench::row("start (read and decode)", startMs, parseMs);
    std::printf("    (floor: one nlohmann parse of the file; reading its bytes alone %.2f ms)\n", freadMs);
    bench::row("one setValue (write deferred)", setMs, fwriteMs);
    bench::row("one setValue and its write (atomic, fsync)", setFlushMs, fwriteMs);
    return 0;
}
