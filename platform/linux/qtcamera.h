#pragma once

#include "platform/camera.h"

namespace tarvio {

// The default video input through Qt Multimedia: one capture session per
// feed, photos taken by an image capture and written as JPEG. Qt Multimedia
// is loaded when a feed is first opened.
class QtCamera final : public Camera {
public:
    std::unique_ptr<CameraFeed> open() override;
};

} // namespace tarvio
