#include "settings/controls/settingspalette.h"

#include <array>

namespace tarvio::settingspalette {

namespace {

QColor rgb255(int r, int g, int b) { return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
QColor grey(double level) { return QColor::fromRgbF(float(level), float(level), float(level), 1.0f); }

struct Named {
    const char* name;
    int r, g, b;
};

// The desktop's standard colours in their dark-appearance shades.
constexpr std::array namedColors{
    Named{"red", 255, 69, 58},     Named{"orange", 255, 159, 10}, Named{"yellow", 255, 214, 10},
    Named{"green", 48, 209, 88},   Named{"mint", 99, 230, 226},   Named{"teal", 64, 200, 224},
    Named{"cyan", 100, 210, 255},  Named{"blue", 10, 132, 255},   Named{"indigo", 94, 92, 230},
    Named{"purple", 191, 90, 242}, Named{"pink", 255, 55, 95},    Named{"brown", 172, 142, 104},
    Named{"gray", 152, 152, 157},  Named{"grey", 152, 152, 157},
};

constexpr std::array tileColors{
    Named{"blue", 11, 132, 255}, Named{"purple", 191, 90, 242}, Named{"orange", 255, 159, 11},
    Named{"cyan", 100, 209, 255}, Named{"teal", 64, 200, 224},
};

} // namespace

QColor background() { return grey(30 / 255.0); }
QColor group() { return grey(39 / 255.0); }
QColor accent() { return rgb255(17, 125, 255); }
QColor sliderAccent() { return accent(); }
QColor sidebar() { return grey(0.155); }

QColor namedColor(const QString& name)
{
    for (const Named& n : namedColors)
        if (name == QLatin1String(n.name))
            return rgb255(n.r, n.g, n.b);
    return QColor(name);
}

QColor icon(const QString& colorName)
{
    for (const Named& n : tileColors)
        if (colorName == QLatin1String(n.name))
            return rgb255(n.r, n.g, n.b);
    return namedColor(colorName);
}

QColor switchTrack(bool on, bool monochrome)
{
    if (!on)
        return grey(0.22);
    return monochrome ? grey(0.26) : accent();
}

QColor switchKnob() { return grey(226 / 255.0); }
double switchKnobOffset(bool on) { return on ? 19 : 2; }

} // namespace tarvio::settingspalette
