// ClipboardOCR on a 1920 x 1080 picture of text, side by side with the
// tesseract command on the same file and languages. Prints the medians and
// whether ours stays within 1.2 times the command.
#include "features/clipboard/clipboardocr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarvio;

namespace {

QByteArray screenOfText(const QString& path)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 248));
    QPainter p(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(22);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    const QString words = QStringLiteral(
        "The quarterly report shows revenue growth across every region while costs stayed flat compared");
    for (int column = 0; column < 2; ++column)
        for (int line = 0; line < 30; ++line)
            p.drawText(60 + column * 940, 70 + line * 33, words.left(48 + (line * 7) % 40));
    p.end();
    image.save(path, "PNG");
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString path = work + QStringLiteral("/screen.png");
    const QByteArray bytes = screenOfText(path);
    const int runs = 5;

    // Ours, as the model calls it: through the pool, answered on this thread.
    TesseractClipboardOCR ocr([] { return QStringLiteral("en"); });
    std::vector<double> ours;
    qsizetype chars = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QEventLoop loop;
        ocr.recognize(bytes, [&](std::optional<QString> text) {
            chars = text ? text->size() : 0;
            loop.quit();
        });
        loop.exec();
        ours.push_back(t.nsecsElapsed() / 1e6);
    }

    std::vector<double> command;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("tesseract"), {path, QStringLiteral("-"), QStringLiteral("-l"), QStringLiteral("eng"),
                                              QStringLiteral("--oem"), QStringLiteral("1"), QStringLiteral("--psm"),
                                              QStringLiteral("3")});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            std::fprintf(stderr, "tesseract command failed\n");
            return 1;
        }
        command.push_back(t.nsecsElapsed() / 1e6);
    }
    const double a = median(ours), b = median(command);
    std::printf("picture 1920x1080, %lld characters recognised\n", static_cast<long long>(chars));
    std::printf("ClipboardOCR.recognize  median %8.1f ms  (first %8.1f ms)\n", a, ours.front());
    std::printf("tesseract command       median %8.1f ms\n", b);
    std::printf("ratio %.2f: %s\n", a / b, a <= 1.2 * b ? "within 1.2x" : "SLOWER than 1.2x");
    return 0;
}
