// The system area's home cards: their texts for the area's readings, the
// volume slider, and the camera mirror with its photo messages.
#include "features/system/audio/hudstate.h"
#include "features/system/qml/systemcards.h"
#include "features/system/systemmodule.h"
#include "model/fake/fakeislandcontext.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeoutputaudio.h"
#include "platform/fake/fakepermissions.h"
#include "platform/fake/fakepowersource.h"
#include "platform/fake/memorydefaults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace tarvio;
using namespace tarvio::systemcards;

namespace {

TEST(SystemCardTexts, BatteryVolumeAndCameraLayer)
{
    EXPECT_EQ(batteryCard(std::nullopt, true), (BatteryCard{QStringLiteral("—"), QStringLiteral("Battery")}));
    EXPECT_EQ(batteryCard(57, true), (BatteryCard{QStringLiteral("57%"), QStringLiteral("Charging")}));
    EXPECT_EQ(batteryCard(100, false), (BatteryCard{QStringLiteral("100%"), QStringLiteral("Battery")}));

    const struct {
        double level;
        const char* text;
    } volumes[] = {{0.456, "45%"}, {1, "100%"}, {0, "0%"}, {0.999, "99%"}, {-0.2, "0%"}, {1.4, "100%"},
                   {std::numeric_limits<double>::quiet_NaN(), "0%"}};
    for (const auto& v : volumes)
        EXPECT_EQ(volumePercent(v.level), QString::fromLatin1(v.text)) << v.level;

    EXPECT_EQ(cameraLayer(false, true), CameraLayer::closed);
    EXPECT_EQ(cameraLayer(true, true), CameraLayer::preview);
    EXPECT_EQ(cameraLayer(true, false), CameraLayer::noAccess);
}

class SystemCardsTest : public testing::Test {
protected:
    SystemModule::Platform platform()
    {
        SystemModule::Platform p;
        p.outputAudio = &audio;
        p.powerSource = &power;
        p.permissions = &permissions;
        p.saveCameraPhoto = [this](const QByteArray& image) {
            saved << image.size();
            return saves;
        };
        return p;
    }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeOutputAudio audio;
    FakePowerSource power;
    FakePermissions permissions;
    QList<qsizetype> saved;
    bool saves = true;
    SystemModule system{clock, defaults, island, platform()};
    SystemCards& cards = system.cards();
};

TEST_F(SystemCardsTest, CardsFollowTheReadingsAndTheLanguage)
{
    QSignalSpy changed(&cards, &SystemCards::changed);
    EXPECT_FALSE(cards.battery().value(QStringLiteral("hasReading")).toBool());
    EXPECT_EQ(cards.battery().value(QStringLiteral("charge")).toString(), QStringLiteral("—"));

    power.setBattery(BatteryReading{57, true, true, std::nullopt});
    system.updateBattery();
    ASSERT_GE(changed.count(), 1);
    EXPECT_EQ(cards.battery().value(QStringLiteral("charge")).toString(), QStringLiteral("57%"));
    EXPECT_EQ(cards.battery().value(QStringLiteral("status")).toString(), QStringLiteral("Charging"));

    changed.clear();
    audio.setState(OutputAudioState{0.456, false});
    system.hudState().observeOutputAudio();
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(cards.volume().value(QStringLiteral("percent")).toString(), QStringLiteral("45%"));
    EXPECT_DOUBLE_EQ(cards.volume().value(QStringLiteral("level")).toDouble(), 0.456);
    EXPECT_EQ(cards.volume().value(QStringLiteral("title")).toString(), QStringLiteral("System volume"));

    changed.clear();
    island.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(changed.count(), 1) << "a new language re-reads the texts";
    EXPECT_EQ(cards.battery().value(QStringLiteral("title")).toString(),
              Localizer::translate(QStringLiteral("Battery"), QStringLiteral("de")));
}

TEST_F(SystemCardsTest, SliderWritesTheVolume)
{
    cards.volumeSliderMoved(0.42);
    ASSERT_TRUE(audio.state());
    EXPECT_DOUBLE_EQ(audio.state()->volume, 0.42);
    EXPECT_DOUBLE_EQ(system.hudState().outputVolume(), 0.42);
}

TEST_F(SystemCardsTest, MirrorOpensClosesAndTellsTheAreaWhileItsPictureShows)
{
    cards.openCameraMirror();
    EXPECT_TRUE(cards.cameraOpen());
    EXPECT_FALSE(system.cameraMirrorVisible()) << "without camera access no picture shows";

    cards.cameraPreviewShown(true);
    EXPECT_TRUE(system.cameraMirrorVisible());
    EXPECT_TRUE(cards.cameraMirrored());
    cards.cameraControlClicked(QStringLiteral("mirror"));
    EXPECT_FALSE(cards.cameraMirrored());
    cards.cameraControlClicked(QStringLiteral("photo"));
    cards.cameraControlClicked(QStringLiteral("gallery"));
    EXPECT_EQ(cards.cameraPhotoRequest(), 1);
    EXPECT_TRUE(cards.cameraOpen());

    cards.cameraControlClicked(QStringLiteral("close"));
    EXPECT_FALSE(cards.cameraOpen());
    EXPECT_FALSE(system.cameraMirrorVisible());

    cards.openCameraMirror();
    cards.cameraPreviewShown(true);
    cards.closeCameraMirror();
    EXPECT_FALSE(cards.cameraOpen());
    EXPECT_FALSE(system.cameraMirrorVisible());
}

TEST_F(SystemCardsTest, EachOpeningReadsTheCameraPermissionAfresh)
{
    QSignalSpy changed(&cards, &SystemCards::changed);
    permissions.camera = true;
    cards.openCameraMirror();
    EXPECT_TRUE(cards.cameraAuthorized());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(system.cameraMirrorVisible()) << "the picture shows at once";

    // The camera went while the mirror was closed.
    cards.closeCameraMirror();
    permissions.camera = false;
    changed.clear();
    cards.openCameraMirror();
    EXPECT_EQ(permissions.reads, 2);
    EXPECT_FALSE(cards.cameraAuthorized());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(system.cameraMirrorVisible());
}

TEST_F(SystemCardsTest, RefusedCameraKeepsNoAccessUntilTheRequestFindsOne)
{
    QSignalSpy changed(&cards, &SystemCards::changed);
    cards.openCameraMirror();
    cards.requestCameraAccess();
    EXPECT_EQ(permissions.reads, 2);
    EXPECT_FALSE(cards.cameraAuthorized());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(system.cameraMirrorVisible());

    permissions.camera = true; // plugged in
    cards.requestCameraAccess();
    EXPECT_TRUE(cards.cameraAuthorized());
    EXPECT_TRUE(system.cameraMirrorVisible());
}

TEST(SystemCardsLateAnswer, AClosedMirrorShowsNoPictureAndGoneCardsHearNothing)
{
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakePermissions permissions;
    permissions.camera = true;
    permissions.answerLater = true;
    SystemModule::Platform platform;
    platform.permissions = &permissions;
    auto system = std::make_unique<SystemModule>(clock, defaults, island, platform);
    SystemCards& cards = system->cards();

    cards.openCameraMirror();
    EXPECT_FALSE(cards.cameraAuthorized()) << "no answer yet";
    cards.closeCameraMirror();
    permissions.answer();
    EXPECT_TRUE(cards.cameraAuthorized());
    EXPECT_FALSE(system->cameraMirrorVisible());

    cards.openCameraMirror();
    ASSERT_EQ(permissions.pendingCount(), 1u);
    system.reset();
    permissions.answer();
}

TEST_F(SystemCardsTest, CameraMessagesAndTheirEnd)
{
    cards.cameraPhotoCaptured(std::nullopt);
    EXPECT_EQ(cards.cameraPhotoFeedback(), QStringLiteral("Could not take photo"));
    EXPECT_TRUE(cards.cameraPhotoFeedbackIsError());
    EXPECT_TRUE(saved.isEmpty());

    clock.advance(1.5);
    cards.cameraPhotoCaptured(QByteArray(5, 'x'));
    EXPECT_EQ(saved, QList<qsizetype>{5});
    EXPECT_EQ(cards.cameraPhotoFeedback(), QStringLiteral("Photo saved"));
    EXPECT_FALSE(cards.cameraPhotoFeedbackIsError());
    clock.advance(1.5);
    EXPECT_EQ(cards.cameraPhotoFeedback(), QStringLiteral("Photo saved")) << "the newer message keeps its 2 s";
    clock.advance(0.6);
    EXPECT_TRUE(cards.cameraPhotoFeedback().isEmpty());

    saves = false;
    cards.cameraPhotoCaptured(QByteArray(1, 'x'));
    EXPECT_EQ(cards.cameraPhotoFeedback(), QStringLiteral("Could not save photo"));
}

TEST(SystemCardsWithoutStore, APhotoWithNowhereToGoIsNotSaved)
{
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    SystemModule system(clock, defaults, island, {});
    system.cards().cameraPhotoCaptured(QByteArray(3, 'x'));
    EXPECT_EQ(system.cards().cameraPhotoFeedback(), QStringLiteral("Could not save photo"));
}

} // namespace
