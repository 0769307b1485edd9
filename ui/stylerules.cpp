#include "ui/stylerules.h"

#include <algorithm>

namespace tarvio::style {

QColor white(double opacity) { return QColor::fromRgbF(1, 1, 1, static_cast<float>(opacity)); }
QColor grey(double level)
{
    const auto l = static_cast<float>(level);
    return QColor::fromRgbF(l, l, l, 1);
}
QColor withAlpha(const QColor& c, double opacity)
{
    QColor out = c;
    out.setAlphaF(static_cast<float>(c.alphaF() * opacity));
    return out;
}
QColor red(double opacity) { return QColor::fromRgbF(1, 0.231f, 0.188f, static_cast<float>(opacity)); }

QColor glassFill(const QColor& tint, bool reduceTransparency)
{
    if (reduceTransparency)
        return grey(0.12);
    // No frosted material behind a Qt Quick item: a thin dark veil stands in
    // for it, with the tint over it.
    const QColor veil = QColor::fromRgbF(0.11f, 0.11f, 0.12f, 0.55f);
    const float a = static_cast<float>(tint.alphaF());
    const float outA = a + veil.alphaF() * (1 - a);
    if (outA <= 0)
        return veil;
    auto mix = [&](float t, float v) { return (t * a + v * veil.alphaF() * (1 - a)) / outA; };
    return QColor::fromRgbF(mix(tint.redF(), veil.redF()), mix(tint.greenF(), veil.greenF()),
                            mix(tint.blueF(), veil.blueF()), outA);
}

QColor solidBase() { return grey(0.075); }

QColor glassPillTint(bool prominent, const QColor& accent, bool pressed)
{
    if (prominent)
        return withAlpha(accent, 0.18);
    return white(pressed ? 0.12 : 0.025);
}

QColor actionTint(bool prominent, const QColor& color, bool destructive, bool pressed, bool hovered)
{
    if (destructive && hovered)
        return red(0.12);
    if (prominent)
        return withAlpha(color, 0.15);
    if (pressed)
        return white(0.12);
    if (hovered)
        return white(0.06);
    return white(0.025);
}

QColor actionText(bool enabled, bool destructive, bool hovered)
{
    if (!enabled)
        return white(0.38);
    if (destructive && hovered)
        return red(1);
    return white(0.9);
}

QColor actionOutline(bool prominent) { return white(prominent ? 0.05 : 0.1); }

QColor pillTint(const QColor& color, bool filled, bool destructive, bool hovered)
{
    if (filled)
        return withAlpha(color, 0.16);
    if (destructive && hovered)
        return red(0.15);
    if (hovered)
        return white(0.06);
    return white(0.02);
}

QColor pillText(bool filled, bool destructive, bool hovered)
{
    if (destructive && hovered)
        return red(1);
    return white(hovered || filled ? 0.95 : 0.82);
}

QColor settingsActionFill(bool pressed) { return grey(pressed ? 0.27 : 0.2); }

QColor stepperPlate(bool enabled, bool pressed)
{
    if (!enabled)
        return white(0);
    return white(pressed ? 0.15 : 0.07);
}

QColor nativeActionForeground(bool prominent, const QColor& tint, bool enabled)
{
    const bool pureWhite = tint.isValid() && tint.rgba() == qRgba(255, 255, 255, 255);
    if (prominent && pureWhite)
        return enabled ? QColor(Qt::black) : white(0.8);
    return white(0.9);
}

QColor installerFill(bool prominent, bool hovered)
{
    if (prominent)
        return QColor::fromRgbF(10 / 255.f, 132 / 255.f, 1.f, hovered ? 1.f : 0.88f);
    return grey(hovered ? 0.17 : 0.115);
}

QColor installerText(bool enabled) { return white(enabled ? 0.88 : 0.4); }

double installerOpacity(bool pressed, bool enabled)
{
    if (pressed)
        return 0.75;
    return enabled ? 1.0 : 0.45;
}

double switchTrackLevel(bool on, bool hovering)
{
    if (hovering)
        return on ? 0.29 : 0.28;
    return on ? 0.255 : 0.22;
}
double switchKnobLevel(bool on) { return on ? 0.94 : 0.84; }
double switchKnobOffset(bool on) { return on ? 19 : 2; }
double switchOpacity(bool enabled) { return enabled ? 1.0 : 0.4; }

int segmentIndex(const QStringList& options, const QString& selection)
{
    return static_cast<int>(options.indexOf(selection));
}

QColor settingsAccent() { return QColor::fromRgbF(17 / 255.f, 125 / 255.f, 1.f, 1.f); }

QColor quickSwitchTrack(bool on) { return on ? settingsAccent() : grey(0.14); }
QColor quickSwitchKnob(bool on) { return on ? QColor::fromRgbF(0.85f, 0.92f, 1.f, 1.f) : grey(0.87); }

QString roundedRectPath(double x, double y, double w, double h, double r)
{
    if (w <= 0 || h <= 0)
        return QString();
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    auto n = [](double v) { return QString::number(v, 'f', 3); };
    const double k = r * 0.5523; // cubic approximation of a quarter circle
    return QStringLiteral("M%1 %2 L%3 %2 C%4 %2 %5 %6 %5 %7 L%5 %8 C%5 %9 %4 %10 %3 %10 L%1 %10 C%11 %10 %12 %9 %12 %8 "
                          "L%12 %7 C%12 %6 %11 %2 %1 %2 Z")
        .arg(n(x + r), n(y), n(x + w - r), n(x + w - r + k), n(x + w), n(y + r - k), n(y + r), n(y + h - r),
             n(y + h - r + k))
        .arg(n(y + h), n(x + r - k), n(x));
}

QString ringPath(double w, double h, double r, double line)
{
    const double half = line / 2;
    const QString outer = roundedRectPath(0, 0, w + line, h + line, r + half);
    const QString inner = roundedRectPath(line, line, w - line, h - line, std::max(0.0, r - half));
    // A view laid out at a negative size has neither edge. Its path is then
    // empty, never a lone space: Qt 6.4's path reader steps past the end of
    // a path that is only blanks and walks the heap until it faults.
    if (outer.isEmpty() || inner.isEmpty())
        return outer + inner;
    return outer + QLatin1Char(' ') + inner;
}

} // namespace tarvio::style
