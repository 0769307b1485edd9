#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

namespace tarvio {

class Camera;
class CameraFeed;
class CameraPhotoLibrary;
class Permissions;

// One still photo of the default camera when the screen locks, kept as a
// lock photo. Reports only through the library's status line. One capture
// at a time; a result of an ended capture is dropped. Main thread.
class LockCameraCapture {
public:
    static constexpr double timeoutSeconds = 10.0;
    // How often a session that is opening is asked whether it runs.
    static constexpr double startPollSeconds = 0.1;
    static constexpr auto accessText = "Allow camera access to take lock photos.";
    static constexpr auto failedText = "Could not take a lock photo. The camera may be unavailable.";

    LockCameraCapture(Clock& clock, Camera* camera, Permissions* permissions, CameraPhotoLibrary& library);
    ~LockCameraCapture();

    // Never asks the user for access; does nothing while a capture runs.
    void capture();
    bool capturing() const { return m_capturing; }

private:
    void begin(std::uint64_t request);
    void requestWhenRunning(std::uint64_t request);
    void finish(std::optional<QByteArray> jpeg);

    Clock& m_clock;
    Camera* m_camera;
    Permissions* m_permissions;
    CameraPhotoLibrary& m_library;
    bool m_capturing = false;
    bool m_requested = false;
    std::uint64_t m_request = 0;
    std::unique_ptr<CameraFeed> m_feed;
    ClockTask m_timeout;
    ClockTask m_poll;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
