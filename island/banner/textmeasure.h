#pragma once

#include <QString>

namespace tarvio {

// How wide a text is when drawn plainly in the system font; the banner
// layout asks it so tests can hand in widths directly.
class TextMeasure {
public:
    enum class Weight { medium, semibold, bold };
    virtual ~TextMeasure() = default;
    // Logical pixels; an empty text is 0 wide.
    virtual double width(const QString& text, double size, Weight weight) const = 0;
};

// The application's system font through Qt's font metrics; the user's
// text style and scale stay out of it.
class FontMetricsMeasure final : public TextMeasure {
public:
    double width(const QString& text, double size, Weight weight) const override;
};

} // namespace tarvio
