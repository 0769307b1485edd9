#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The colour and state rules of the kit's surfaces and controls. QML asks
// these and draws; the numbers live here so tests reach them.
namespace style {
QColor white(double opacity);
QColor grey(double level); // opaque sRGB grey
QColor withAlpha(const QColor& c, double opacity);
QColor red(double opacity);

// Glass: the fill behind the content (a translucent tint, or the opaque grey
// under reduced transparency) and the rim stops in front.
QColor glassFill(const QColor& tint, bool reduceTransparency);
// Solid control surface: the base below the tint.
QColor solidBase();

QColor glassPillTint(bool prominent, const QColor& accent, bool pressed);

QColor actionTint(bool prominent, const QColor& color, bool destructive, bool pressed, bool hovered);
QColor actionText(bool enabled, bool destructive, bool hovered);
QColor actionOutline(bool prominent);

QColor pillTint(const QColor& color, bool filled, bool destructive, bool hovered);
QColor pillText(bool filled, bool destructive, bool hovered);

QColor settingsActionFill(bool pressed);
QColor stepperPlate(bool enabled, bool pressed);

QColor nativeActionForeground(bool prominent, const QColor& tint, bool enabled);
QColor installerFill(bool prominent, bool hovered);
QColor installerText(bool enabled);
double installerOpacity(bool pressed, bool enabled);

// Switch.
double switchTrackLevel(bool on, bool hovering);
double switchKnobLevel(bool on);
double switchKnobOffset(bool on);
double switchOpacity(bool enabled);

// Segments: index of the selected option, -1 when the selection is none of them.
int segmentIndex(const QStringList& options, const QString& selection);

// Quick settings switch.
QColor quickSwitchTrack(bool on);
QColor quickSwitchKnob(bool on);

QColor settingsAccent();

// SVG path of a rounded rectangle, and of a ring of `line` width centred on
// the edge of a w x h rounded rectangle (in a frame grown by line/2 each side).
// Empty, never blank, when the size leaves nothing to draw.
QString roundedRectPath(double x, double y, double w, double h, double r);
QString ringPath(double w, double h, double r, double line);
} // namespace style

// The same rules for QML, as one singleton.
class UiStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor settingsAccent READ settingsAccent CONSTANT)
public:
    explicit UiStyle(QObject* parent = nullptr) : QObject(parent) {}
    QColor settingsAccent() const { return style::settingsAccent(); }

    Q_INVOKABLE QColor white(double opacity) const { return style::white(opacity); }
    Q_INVOKABLE QColor grey(double level) const { return style::grey(level); }
    Q_INVOKABLE QColor alpha(const QColor& c, double opacity) const { return style::withAlpha(c, opacity); }
    Q_INVOKABLE QColor glassFill(const QColor& tint, bool reduceTransparency) const
    {
        return style::glassFill(tint, reduceTransparency);
    }
    Q_INVOKABLE QColor solidBase() const { return style::solidBase(); }
    Q_INVOKABLE QColor glassPillTint(bool prominent, const QColor& accent, bool pressed) const
    {
        return style::glassPillTint(prominent, accent, pressed);
    }
    Q_INVOKABLE QColor actionTint(bool prominent, const QColor& color, bool destructive, bool pressed,
                                  bool hovered) const
    {
        return style::actionTint(prominent, color, destructive, pressed, hovered);
    }
    Q_INVOKABLE QColor actionText(bool enabled, bool destructive, bool hovered) const
    {
        return style::actionText(enabled, destructive, hovered);
    }
    Q_INVOKABLE QColor actionOutline(bool prominent) const { return style::actionOutline(prominent); }
    Q_INVOKABLE QColor pillTint(const QColor& color, bool filled, bool destructive, bool hovered) const
    {
        return style::pillTint(color, filled, destructive, hovered);
    }
    Q_INVOKABLE QColor pillText(bool filled, bool destructive, bool hovered) const
    {
        return style::pillText(filled, destructive, hovered);
    }
    Q_INVOKABLE QColor settingsActionFill(bool pressed) const { return style::settingsActionFill(pressed); }
    Q_INVOKABLE QColor stepperPlate(bool enabled, bool pressed) const { return style::stepperPlate(enabled, pressed); }
    Q_INVOKABLE QColor nativeActionForeground(bool prominent, const QColor& tint, bool enabled) const
    {
        return style::nativeActionForeground(prominent, tint, enabled);
    }
    Q_INVOKABLE QColor installerFill(bool prominent, bool hovered) const
    {
        return style::installerFill(prominent, hovered);
    }
    Q_INVOKABLE QColor installerText(bool enabled) const { return style::installerText(enabled); }
    Q_INVOKABLE double installerOpacity(bool pressed, bool enabled) const
    {
        return style::installerOpacity(pressed, enabled);
    }
    Q_INVOKABLE QColor switchTrack(bool on, bool hovering) const
    {
        return style::grey(style::switchTrackLevel(on, hovering));
    }
    Q_INVOKABLE QColor switchKnob(bool on) const { return style::grey(style::switchKnobLevel(on)); }
    Q_INVOKABLE double switchKnobOffset(bool on) const { return style::switchKnobOffset(on); }
    Q_INVOKABLE double switchOpacity(bool enabled) const { return style::switchOpacity(enabled); }
    Q_INVOKABLE int segmentIndex(const QStringList& options, const QString& selection) const
    {
        return style::segmentIndex(options, selection);
    }
    Q_INVOKABLE QColor quickSwitchTrack(bool on) const { return style::quickSwitchTrack(on); }
    Q_INVOKABLE QColor quickSwitchKnob(bool on) const { return style::quickSwitchKnob(on); }
    Q_INVOKABLE QString ringPath(double w, double h, double r, double line) const
    {
        return style::ringPath(w, h, r, line);
    }
};

} // namespace tarvio
