#pragma once

#include <functional>
#include <optional>

namespace tarvio {

// Brightness of the main display's backlight, 0…1.
class Brightness {
public:
    virtual ~Brightness() = default;
    // nullopt: no backlight (or no answer in time).
    virtual void read(std::function<void(std::optional<double>)> done) = 0;
    // false without a backlight or when the session refuses.
    virtual void write(double level, std::function<void(bool ok)> done) = 0;
};

} // namespace tarvio
