// The Camera card's live layer over the real Qt Multimedia backend on a
// machine without a camera: no picture, and a photo request is answered
// "none" at once instead of waiting for a camera that never comes.
#include "features/info/qml/cameramirror.h"
#include "platform/linux/qtcamera.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoSink>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

bool machineHasACamera() { return !QMediaDevices::videoInputs().isEmpty(); }

TEST(QtCameraWithoutCamera, FeedHasNoInputAndAnswersAPhotoAtOnce)
{
    if (machineHasACamera())
        GTEST_SKIP() << "this machine has a camera";
    QtCamera camera;
    auto feed = camera.open();
    ASSERT_TRUE(feed);
    EXPECT_FALSE(feed->hasInput());
    EXPECT_FALSE(feed->running());
    QVideoSink sink;
    feed->setVideoSink(&sink);
    int answers = 0;
    std::optional<QByteArray> photo = QByteArray("unset");
    feed->capturePhoto([&](std::optional<QByteArray> jpeg) {
        ++answers;
        photo = std::move(jpeg);
    });
    EXPECT_EQ(answers, 1) << "answered before capturePhoto returns";
    EXPECT_EQ(photo, std::nullopt);
    feed->setVideoSink(nullptr);
}

TEST(QtCameraWithoutCamera, TheMirrorReportsNoCameraAndFailsEachNewRequest)
{
    if (machineHasACamera())
        GTEST_SKIP() << "this machine has a camera";
    QtCamera camera;
    CameraMirror::setCamera(&camera);
    {
        CameraMirror mirror;
        QList<bool> results;
        QObject::connect(&mirror, &CameraMirror::photoCaptured,
                         [&](bool ok, const QByteArray& jpeg) { results << (ok || !jpeg.isEmpty()); });
        QVideoSink sink;
        mirror.setVideoOutput(&sink);
        EXPECT_FALSE(mirror.hasCamera());
        mirror.setCaptureRequest(4); // the card's count before the mirror: handled
        mirror.setCaptureRequest(5);
        mirror.setCaptureRequest(5);
        mirror.setCaptureRequest(6);
        EXPECT_EQ(results, (QList<bool>{false, false}));
        mirror.setVideoOutput(nullptr);
    }
    CameraMirror::setCamera(nullptr);
}

} // namespace
