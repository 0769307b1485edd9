// The home view on a real window at the panel's content size: every card
// draws something (its content or its least form), the player card follows
// what is playing. TARVIO_SHOTS_DIR=<folder> saves each state as a PNG.
#include "features/media/mediaremoteservice.h"
#include "features/media/mediastate.h"
#include "features/system/audio/hudstate.h"
#include "features/system/qml/systemcards.h"
#include "island/root/islandrootmodel.h"
#include "island/state/appmodel.h"
#include "features/shelf/shelfmodule.h"
#include "features/clipboard/clipboardmodule.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakepowersource.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"
#include "tests/island/state/areamodules.h"
#include "ui/qmlinstance.h"
#include "ui/uikit.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <functional>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_IslandPlugin)

using namespace tarvio;

namespace {

// Any picture Qt reads counts as artwork.
class ImageArtwork final : public ArtworkDecoder {
public:
    void decode(const QByteArray& bytes, std::function<void(std::optional<DecodedArtwork>)> done) override
    {
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            return done(std::nullopt);
        done(DecodedArtwork{bytes, image, std::nullopt});
    }
};

class HomeViewTest : public testing::Test {
protected:
    AppModel::Services services()
    {
        return {};
    }
    void SetUp() override
    {
        ScreenInfo screen;
        screen.frame = {0, 0, 1512, 982};
        model.setNotchGeometry(NotchGeometry(screen));
        QmlInstance<AppModel>::set(&model);
        areas.publish();
        QmlInstance<IslandRootModel>::set(&root);
        shelf.publish();
        clipboard.publish();
    }
    void TearDown() override
    {
        view.reset();
        QmlInstance<IslandRootModel>::set(nullptr);
        QmlInstance<AppModel>::set(nullptr);
    }

    void show(const QStringList& order, QSize size = {620, 300})
    {
        model.updateSettings([&](TarvioSettings& s) {
            s.homeWidgetOrder = order;
            s.homeColumns = 3;
        });
        // The panel's dark surface behind the content, as the tab shows it.
        view = std::make_unique<QQuickView>();
        installUiKit(*view->engine(), kit);
        view->setColor(QColor(0x0b, 0x0b, 0x0d));
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Island/HomeView.qml")));
        ASSERT_TRUE(view->rootObject()) << "the home view did not load";
        view->resize(size);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // The first visible item of that name in the visual tree (delegates
    // are no QObject children of the view).
    QQuickItem* find(const QString& name) const { return find(view->rootObject(), name); }
    static QQuickItem* find(QQuickItem* from, const QString& name)
    {
        if (!from->isVisible())
            return nullptr;
        if (from->objectName() == name)
            return from;
        for (QQuickItem* child : from->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    // How much of the item's area differs from the surface behind it.
    double inked(QQuickItem* item)
    {
        const QImage shot = view->grabWindow();
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect area = r.toAlignedRect().intersected(shot.rect());
        int drawn = 0;
        for (int y = area.top(); y <= area.bottom(); y += 2)
            for (int x = area.left(); x <= area.right(); x += 2)
                if (qGray(shot.pixel(x, y)) > 40)
                    ++drawn;
        return double(drawn) / std::max(1, area.width() * area.height() / 4);
    }
    void shoot(const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIO_SHOTS_DIR");
        if (dir.isEmpty())
            return;
        QTest::qWait(300);
        view->grabWindow().save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    }

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    FakePowerSource power;
    FakePermissions permissions;
    ImageArtwork artwork;
    AppModel model{domains, clock, folder.paths(), services()};
    ShelfModule shelf{clock, model};
    ClipboardModule clipboard{clock, folder.paths(), model, {}};
    UiKit kit{clock};
    test::AreaModules areas{model, {.powerSource = &power, .permissions = &permissions}, {}, {.artwork = &artwork}};
    IslandRootModel root{model, areas.system, clock};
    std::unique_ptr<QQuickView> view;
};

QByteArray coverArt()
{
    QImage image(120, 120, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 120, 120);
    g.setColorAt(0, QColor(0xe0, 0x40, 0x70));
    g.setColorAt(1, QColor(0x30, 0x50, 0xd0));
    p.fillRect(image.rect(), g);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(HomeViewTest, EveryCardDrawsItsContentOrItsLeastForm)
{
    power.setBattery(BatteryReading{78, true, true, std::nullopt});
    areas.system.updateBattery();
    shelf.shelf().setShelf({{QUuid::createUuid(), QStringLiteral("/home/me/Quarterly report.pdf"), {}}});
    areas.system.hudState().setOutputAudio(0.456, false);
    show(QStringList{"media", "weather", "calendar", "camera", "battery", "shelf", "focus", "volume", "clipboard",
                     "notes", "stopwatch", "spaces"});
    for (const QString& raw : model.homeWidgetsRaw()) {
        QQuickItem* cell = find(QStringLiteral("homeCell_") + raw);
        ASSERT_TRUE(cell) << raw.toStdString();
        EXPECT_GT(cell->width(), 100) << raw.toStdString();
    }
    // The cards of the first row draw more than a bare surface.
    for (const char* raw : {"media", "weather", "calendar"}) {
        QQuickItem* cell = find(QStringLiteral("homeCell_") + QString::fromLatin1(raw));
        EXPECT_GT(inked(cell), 0.003) << raw;
    }
    EXPECT_TRUE(find(QStringLiteral("mediaEmpty")));
    shoot("home-cards");
}

TEST_F(HomeViewTest, PlayerCardFollowsThePlayingTrack)
{
    MediaSnapshot playing;
    playing.bundleIdentifier = QStringLiteral("org.example.Player");
    playing.title = QStringLiteral("<b>Night Drive</b>");
    playing.artist = QStringLiteral("Aurora Lane");
    playing.playing = true;
    playing.durationMicros = 245e6;
    playing.elapsedTimeMicros = 73e6;
    playing.artworkData = QString::fromLatin1(coverArt().toBase64());
    playing.artworkMimeType = QStringLiteral("image/png");
    areas.media.apply(playing);
    Clip clip;
    clip.id = QUuid::createUuid();
    clip.text = QStringLiteral("ssh build@10.0.0.4 -p 2222");
    clipboard.history().setClips({clip});
    show(QStringList{"media", "weather", "clipboard", "focus", "stopwatch"});
    ASSERT_TRUE(find(QStringLiteral("mediaPlaying")));
    EXPECT_FALSE(find(QStringLiteral("mediaEmpty")));
    QQuickItem* title = find(QStringLiteral("mediaCardTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("<b>Night Drive</b>")) << "shown as it came";
    EXPECT_TRUE(find(QStringLiteral("mediaSeekRow")));
    shoot("home-playing");

    // the card asks its host, which opens the header's volume popover
    QQuickItem* volume = find(QStringLiteral("mediaVolume"));
    ASSERT_TRUE(volume);
    QMetaObject::invokeMethod(volume, "clicked");
    EXPECT_TRUE(root.panel()->showVolume());
}

// Only the layout that shows exists; each one made anew fills the card as
// before, whichever way the source comes and goes.
TEST_F(HomeViewTest, PlayerCardSwitchesBetweenNothingPlayingAndPlaying)
{
    const auto count = [this](const char* name) {
        int n = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
            n += at->objectName() == QLatin1String(name) ? 1 : 0;
            for (QQuickItem* child : at->childItems())
                walk(child);
        };
        walk(view->rootObject());
        return n;
    };
    MediaSnapshot playing;
    playing.bundleIdentifier = QStringLiteral("org.example.Player");
    playing.title = QStringLiteral("Night Drive");
    playing.playing = true;
    playing.durationMicros = 245e6;
    playing.elapsedTimeMicros = 73e6;
    show(QStringList{"media"});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(find(QStringLiteral("mediaEmpty"))) << round;
        EXPECT_EQ(count("mediaPlaying"), 0) << round;

        areas.media.apply(playing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("mediaPlaying")) != nullptr; }, 2000)) << round;
        EXPECT_TRUE(QTest::qWaitFor([&] { return count("mediaEmpty") == 0; }, 2000)) << round;
        QQuickItem* card = find(QStringLiteral("mediaCard"));
        QQuickItem* layout = find(QStringLiteral("mediaPlaying"));
        ASSERT_TRUE(card);
        EXPECT_DOUBLE_EQ(layout->width(), card->width() - 24) << "the layout fills the card within its margins";
        EXPECT_DOUBLE_EQ(layout->height(), card->height() - 24);
        EXPECT_EQ(find(QStringLiteral("mediaCardTitle"))->property("text").toString(), QStringLiteral("Night Drive"));
        EXPECT_TRUE(find(QStringLiteral("mediaTransport1")));

        areas.media.apply(MediaSnapshot{});
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("mediaEmpty")) != nullptr; }, 2000)) << round;
        EXPECT_TRUE(QTest::qWaitFor([&] { return count("mediaPlaying") == 0; }, 2000)) << round;
        QQuickItem* empty = find(QStringLiteral("mediaEmpty"));
        const QPointF centre = empty->mapToItem(card, QPointF(empty->width() / 2, empty->height() / 2));
        EXPECT_NEAR(centre.x(), card->width() / 2, 1) << "the empty state is centred in the card";
        EXPECT_NEAR(centre.y(), card->height() / 2, 1);
    }
}

// With the camera allowed the picture layer must build, and its coming and
// going reach the area.
TEST_F(HomeViewTest, CameraCardMakesItsPictureLayerAndReportsIt)
{
    permissions.camera = true;
    show(QStringList{"camera"});
    areas.system.cards().openCameraMirror();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("cameraControls")) != nullptr; }, 2000));
    QQuickItem* preview = find(QStringLiteral("cameraPreview"));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->property("status").toInt(), 1) << "Loader.Ready";
    EXPECT_TRUE(preview->property("item").value<QObject*>());
    EXPECT_FALSE(find(QStringLiteral("cameraNoAccess")));
    EXPECT_TRUE(areas.system.cameraMirrorVisible());

    areas.system.cards().cameraControlClicked(QStringLiteral("close"));
    EXPECT_EQ(preview->property("status").toInt(), 0) << "Loader.Null";
    EXPECT_FALSE(areas.system.cameraMirrorVisible());
}

TEST_F(HomeViewTest, EditModeAndEmptyGrid)
{
    show(QStringList{"media", "weather", "camera", "battery"});
    root.panel()->setEditingHome(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("homeEditBar")) != nullptr; }, 2000));
    EXPECT_TRUE(find(QStringLiteral("homeSize_media")));
    shoot("home-editing");

    areas.system.cards().openCameraMirror();
    areas.system.cards().cameraPhotoCaptured(std::nullopt);
    root.panel()->setEditingHome(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("cameraNoAccess")) != nullptr; }, 2000));
    EXPECT_TRUE(find(QStringLiteral("cameraMessage")));
    shoot("home-camera-open");

    model.updateSettings([](TarvioSettings& s) { s.homeWidgetOrder.clear(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("homeEmpty")) != nullptr; }, 2000));
    EXPECT_GT(inked(find(QStringLiteral("homeEmpty"))), 0.002);
    shoot("home-empty");
}

} // namespace
