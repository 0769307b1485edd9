// One lock photo per capture, its access check, the camera that is missing
// or slow, and results that arrive too late.
#include "features/system/camera/cameraphotolibrary.h"
#include "features/system/camera/lockcameracapture.h"
#include "platform/fake/fakecamera.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepermissions.h"
#include "tests/support/tempfolder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

QByteArray jpeg()
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class LockCameraCaptureTest : public testing::Test {
protected:
    LockCameraCaptureTest() { permissions.camera = true; }
    QStringList files() const
    {
        return QDir(temp.file(QStringLiteral("Tarvio"))).entryList(QDir::Files);
    }
    test::TempFolder temp;
    FakeClock clock;
    FakeCamera camera;
    FakePermissions permissions;
    CameraPhotoLibrary library{temp.file(QStringLiteral("Tarvio")), nullptr, nullptr};
    LockCameraCapture capture{clock, &camera, &permissions, library};
};

TEST_F(LockCameraCaptureTest, APhotoIsSavedAsALockPhotoAndASecondCaptureMeanwhileIsDropped)
{
    capture.capture();
    capture.capture();
    EXPECT_EQ(camera.state->opened, 1);
    ASSERT_TRUE(camera.finish(jpeg()));
    EXPECT_FALSE(camera.finish(jpeg())) << "one photo requested";
    ASSERT_EQ(files().size(), 1);
    EXPECT_TRUE(files().first().startsWith(QStringLiteral("Tarvio-Lock-")));
    EXPECT_TRUE(files().first().endsWith(QStringLiteral(".jpg")));
    EXPECT_EQ(library.status(), QStringLiteral("Photo saved"));
    EXPECT_FALSE(capture.capturing());
    clock.advance(1);
    EXPECT_EQ(camera.state->open, 0) << "the session ends with the capture";

    capture.capture();
    EXPECT_EQ(camera.state->opened, 2) << "a new capture opens a new session";
}

TEST_F(LockCameraCaptureTest, FailuresEndTheCaptureWithTheirText)
{
    const QString failed = QString::fromLatin1(LockCameraCapture::failedText);
    const struct {
        const char* name;
        bool access, attached, running;
        double wait;                     // before the photo is answered
        std::optional<QByteArray> photo; // the camera's answer, if it gets to answer
        QString status;
        double statusAfter; // when the text appears
    } cases[] = {
        {"no access", false, true, true, 0, std::nullopt, QString::fromLatin1(LockCameraCapture::accessText), 0},
        {"no camera", true, false, true, 0, std::nullopt, failed, 0},
        {"no data", true, true, true, 0, std::nullopt, failed, 0},
        {"not an image", true, true, true, 0, QByteArray("garbage"), failed, 0},
        {"never runs", true, true, false, 0, std::nullopt, failed, LockCameraCapture::timeoutSeconds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        FakeCamera cam;
        cam.state->attached = c.attached;
        cam.state->running = c.running;
        permissions.camera = c.access;
        CameraPhotoLibrary lib(folder.file(QStringLiteral("Tarvio")), nullptr, nullptr);
        LockCameraCapture cap(clock, &cam, &permissions, lib);
        cap.capture();
        EXPECT_EQ(cam.state->opened, c.access ? 1 : 0) << "without access no session is made";
        cam.finish(c.photo);
        if (c.statusAfter > 0) {
            clock.advance(c.statusAfter - 0.05);
            EXPECT_TRUE(lib.status().isEmpty());
            EXPECT_TRUE(cap.capturing());
            clock.advance(0.1);
        }
        EXPECT_EQ(lib.status(), c.status);
        EXPECT_FALSE(cap.capturing());
        EXPECT_FALSE(QDir(folder.file(QStringLiteral("Tarvio"))).exists());
    }
    EXPECT_EQ(permissions.prompts, 0) << "the capture never asks for access";
}

TEST_F(LockCameraCaptureTest, APhotoAfterTheTimeOutIsDroppedAndASlowStartStillGetsOne)
{
    capture.capture();
    clock.advance(LockCameraCapture::timeoutSeconds + 0.1);
    EXPECT_EQ(library.status(), QString::fromLatin1(LockCameraCapture::failedText));
    camera.finish(jpeg());
    EXPECT_TRUE(files().isEmpty()) << "the late photo is not kept";

    // A session that starts running after a while is asked then.
    camera.state->running = false;
    capture.capture();
    clock.advance(2);
    EXPECT_TRUE(camera.state->pending.empty());
    camera.state->running = true;
    clock.advance(LockCameraCapture::startPollSeconds);
    ASSERT_TRUE(camera.finish(jpeg()));
    EXPECT_EQ(files().size(), 1);
}

} // namespace
