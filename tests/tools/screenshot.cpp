// Saves the whole X screen to a PNG: screenshot <out.png> [delay-ms]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    const int delay = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    QTimer::singleShot(delay, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool ok = screen && screen->grabWindow(0).save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
