#pragma once

#include "platform/camera.h"

namespace tarvio {

// The default video input through Qt Multimedia: one capture session per
// feed, photos taken by an image capture and written as JPEG.
class QtCamera final : public Camera {
public:
    std::unique_ptr<CameraFeed> open() override;
};

} // namespace tarvio
