#pragma once

namespace tarvio {

// The local forecast behind the weather card.
class HomeWeather {
public:
    virtual ~HomeWeather() = default;
    // Reads the forecast again; `requestPermission` may ask the user for
    // the location first.
    virtual void refresh(bool requestPermission) = 0;
};

} // namespace tarvio
