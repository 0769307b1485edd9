// A second X client for the clipboard tests: takes CLIPBOARD with what the
// arguments say, prints "ready" and serves it until its input closes.
//   clipboardowner text <text> | png | secret <text>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    auto* data = new QMimeData;
    if (args[1] == QLatin1String("png")) {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        data->setData(QStringLiteral("image/png"), bytes);
    } else if (args.size() >= 3) {
        data->setText(args[2]);
        if (args[1] == QLatin1String("secret"))
            data->setData(QStringLiteral("x-kde-passwordManagerHint"), "secret");
    }
    QGuiApplication::clipboard()->setMimeData(data);
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (::read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
