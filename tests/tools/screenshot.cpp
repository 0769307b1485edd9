// Saves the X screen, or a part of it, to a PNG:
//   screenshot <out.png> [delay-ms [x y width height]]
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
    const auto number = [&](int i, int fallback) { return argc > i ? QByteArray(argv[i]).toInt() : fallback; };
    const int x = number(3, 0), y = number(4, 0), width = number(5, -1), height = number(6, -1);
    QTimer::singleShot(delay, [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const bool ok = screen && screen->grabWindow(0, x, y, width, height).save(out, "PNG");
        QCoreApplication::exit(ok ? 0 : 1);
    });
    return app.exec();
}
