#pragma once

#include <functional>
#include <optional>

namespace tarvio {

// A colour the user picked on screen, in sRGB; a wide-gamut pick may lie
// outside 0…1.
struct SampledColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    bool operator==(const SampledColor&) const = default;
};

// The screen's colour picker: the user points at a pixel and clicks, or
// presses Escape. Answers once on the main thread; nullopt when cancelled or
// when no picker could be shown.
class ColorSampler {
public:
    virtual ~ColorSampler() = default;
    virtual void sample(std::function<void(std::optional<SampledColor>)> done) = 0;
};

} // namespace tarvio
