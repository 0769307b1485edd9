// Renders the camera photo gallery (full and empty) and a frame of the
// battery glow to PNG files, for a person to look at (not a test):
//   system_shots gallery <folder>   system_shots glow <file.png>
#include "features/system/camera/cameraphotolibrary.h"
#include "features/system/power/screenedgeglow.h"
#include "features/system/qml/cameraphotogallery.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/linux/x11windowserver.h"
#include "tests/support/tempfolder.h"
#include "tests/support/x11input.h"
#include "ui/uikit.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SystemPlugin)

using namespace tarvio;

namespace {

void samplePhoto(const QString& path, QColor color, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), color);
    p.setBrush(color.lighter(160));
    p.drawEllipse(QRect(w / 3, h / 4, w / 3, h / 2));
    p.end();
    image.save(path, "JPG");
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(".");
    FakeClock clock;
    UiKit kit(clock);
    FakeIslandContext island;
    island.record.language = QStringLiteral("en");

    if (mode == QLatin1String("glow")) {
        xcb_connection_t* c = test::qtConnection();
        X11WindowServer server(c, test::rootWindow(c), 0);
        ScreenEdgeGlow glow(clock, &server);
        ScreenInfo screen;
        screen.name = QGuiApplication::primaryScreen()->name();
        glow.show(screen, BatteryScreenGlowPolicy::Tone::green, true);
        QTest::qWait(800);
        QGuiApplication::primaryScreen()->grabWindow(0).save(out);
        return 0;
    }

    test::TempFolder temp;
    const QString full = temp.file(QStringLiteral("full/Pictures/Tarvio"));
    QDir().mkpath(full);
    samplePhoto(full + QStringLiteral("/Tarvio-Lock-2025-03-14T08-05-09Z-A.jpg"), QColor(40, 70, 110), 1280, 720);
    samplePhoto(full + QStringLiteral("/Tarvio-Mirror-2025-03-14T09-15-00Z-B.jpg"), QColor(120, 60, 40), 640, 480);
    samplePhoto(full + QStringLiteral("/Tarvio-Lock-2025-03-15T07-00-00Z-C.jpg"), QColor(50, 110, 60), 480, 640);
    QFile broken(full + QStringLiteral("/broken.jpg"));
    broken.open(QIODevice::WriteOnly);
    broken.write("not a photo");
    broken.close();

    for (const auto& [name, folder] : {std::pair{QStringLiteral("gallery-full.png"), full},
                                       std::pair{QStringLiteral("gallery-empty.png"),
                                                 temp.file(QStringLiteral("empty/Pictures/Tarvio"))}}) {
        CameraPhotoLibrary library(folder, nullptr, nullptr);
        if (name.contains(QLatin1String("empty")))
            library.setStatus(QStringLiteral("Could not open photos folder"));
        CameraPhotoGallery gallery(island, library, [&kit](QQmlEngine& engine) {
            installUiKit(engine, kit);
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        });
        gallery.show();
        for (int i = 0; i < 40 && library.pendingThumbnails() > 0; ++i)
            QTest::qWait(50);
        QTest::qWait(500);
        if (QQuickWindow* w = gallery.window()) {
            qInfo("%s: %s", qPrintable(name), qPrintable(w->title()));
            w->grabWindow().save(out + QLatin1Char('/') + name);
        }
    }
    return 0;
}
