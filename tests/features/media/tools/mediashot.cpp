// Renders a media view in one state to a PNG on the island's black surface:
//   tarvio_media_shot out.png <state>
// states: player lyrics empty volume preview mixer pill half card homecard
#include "features/media/artworkdecoder.h"
#include "features/media/fakemediaremoteservice.h"
#include "features/media/mediamodule.h"
#include "features/media/mediastate.h"
#include "features/system/qml/volumepanel.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_MediaPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_SystemPlugin)

using namespace tarvio;

namespace {

class ShotVolume final : public VolumePanelBackend {
public:
    double outputVolume() const override { return 0.62; }
    bool outputMuted() const override { return false; }
    void toggleMute() override {}
    void setVolume(double) override {}
    void setTransientInteraction(bool) override {}
    void pointerChanged(bool) override {}
    std::vector<Output> outputs() const override { return {{1, QStringLiteral("Speakers")}}; }
    std::uint32_t defaultOutput() const override { return 1; }
    bool setDefaultOutput(std::uint32_t) override { return true; }
    double systemVolume() const override { return 0.62; }
    bool systemMuted() const override { return false; }
    void setOutputState(double, bool) override {}
};

QString artworkBase64()
{
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 300, 300);
    g.setColorAt(0, QColor(230, 80, 60));
    g.setColorAt(1, QColor(90, 40, 160));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor(250, 200, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(150, 150), 70, 70);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        fprintf(stderr, "usage: tarvio_media_shot out.png state\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString state = QString::fromLocal8Bit(argv[2]);
    FakeClock clock;
    clock.setWallClock(QDateTime::currentDateTimeUtc());
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeMediaService media;
    FakeLyrics lyrics;
    ThreadedArtworkDecoder artwork;
    bool mixer = state == QLatin1String("mixer");
    MediaModule module(clock, defaults, island,
                       {.media = &media, .lyrics = &lyrics, .artwork = &artwork,
                        .preview = {.mixerOpen = [&mixer] { return mixer; },
                                    .setMixerOpen = [&mixer](bool open) { mixer = open; },
                                    .attached = [] { return true; }}});
    module.start();
    module.publish();
    ShotVolume volumeBackend;
    VolumePanelModel volumePanel(volumeBackend);
    QmlInstance<VolumePanelModel>::set(&volumePanel);

    if (state == QLatin1String("empty")) {
        media.onFailure();
    } else {
        MediaSnapshot s;
        s.bundleIdentifier = QStringLiteral("org.example.Player");
        s.title = QStringLiteral("Harbour Lights (Extended Mix)");
        s.artist = QStringLiteral("The Quiet Tides");
        s.playing = true;
        s.durationMicros = 245e6;
        s.elapsedTimeMicros = 83e6;
        s.timestampEpochMicros = double(QDateTime::currentMSecsSinceEpoch()) * 1000;
        s.artworkData = artworkBase64();
        module.apply(s);
    }
    if (state == QLatin1String("lyrics") || state == QLatin1String("volume")) {
        QList<TimedLyricLine> lines;
        const char* words[] = {"The boats come home along the bay", "their lanterns low and slow",
                               "I count the lights that drift away", "and wait for one I know",
                               "The tide turns over in its sleep", "the harbour holds its breath",
                               "and every promise that we keep", "goes sailing out to rest"};
        for (int i = 0; i < 8; ++i)
            lines.append({70.0 + i * 6, QString::fromLatin1(words[i])});
        if (!lyrics.requests.empty())
            lyrics.requests.back().done({lines, std::nullopt});
    }
    // The artwork decodes in the thread pool.
    for (int i = 0; i < 100 && module.state().musicImage().isNull() && state != QLatin1String("empty"); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }

    UiKit kit(clock);
    QQmlApplicationEngine engine;
    installUiKit(engine, kit);
    engine.addImageProvider(QStringLiteral("tarvio-media"), module.makeArtworkProvider());
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    QString file = QStringLiteral("MediaPlayerView.qml");
    double width = 620, height = 230, closed = 32;
    if (state == QLatin1String("preview") || state == QLatin1String("mixer")) {
        file = QStringLiteral("MediaPreview.qml");
        width = 305;
        height = mixer ? 250 : 190;
    } else if (state == QLatin1String("pill") || state == QLatin1String("half") || state == QLatin1String("card")) {
        file = QStringLiteral("MorphingMediaPreview.qml");
        width = 305;
        height = state == QLatin1String("pill") ? closed : state == QLatin1String("half") ? closed + 5 + 82 : closed + 169;
    } else if (state == QLatin1String("homecard")) {
        file = QStringLiteral("MediaCard.qml");
        width = 200;
        height = 170;
    }
    if (state == QLatin1String("volume"))
        height = 300;
    engine.setInitialProperties({{QStringLiteral("source"), QStringLiteral("qrc:/qt/qml/Tarvio/Media/") + file},
                                 {QStringLiteral("faceHeight"), height},
                                 {QStringLiteral("faceWidth"), width},
                                 {QStringLiteral("closed"), closed},
                                 {QStringLiteral("volume"), state == QLatin1String("volume")}});
    engine.loadData(R"(
import QtQuick
import QtQuick.Window

Window {
    id: w
    property string source
    property real faceHeight
    property real faceWidth
    property real closed
    property bool volume
    width: faceWidth + 40
    height: faceHeight + 40
    visible: true
    color: "#808080"
    Rectangle {
        x: 20; y: 20
        width: w.faceWidth; height: w.faceHeight
        radius: 18
        color: "black"
        Loader {
            anchors.fill: parent
            source: w.source
            onLoaded: {
                if ("closedHeight" in item) item.closedHeight = w.closed
                if (w.volume) item.showingVolume = true
            }
        }
    }
}
)");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* shown = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    int code = 1;
    QTimer::singleShot(1200, [&] {
        code = shown->grabWindow().save(out) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return code;
}
