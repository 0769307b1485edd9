#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

// The settings window's colours, the tile colour of a row and the switch's
// colours. Pages name colours by the standard names ("blue", "mint", ...).
namespace settingspalette {
QColor background();   // the window
QColor group();        // group boxes
QColor accent();       // switches, selections
QColor sliderAccent(); // the filled part of a slider
QColor sidebar();      // the sidebar pane

// A standard named colour as drawn in the dark appearance; an unknown name
// is read as a colour text ("#RRGGBB", "pink" ...) and stays as it is.
QColor namedColor(const QString& name);
// The tile colour of a row colour: five standard colours are lighter on
// the dark tiles; every other colour is kept.
QColor icon(const QString& colorName);

// The switch: the track follows the state and the monochrome interface;
// the knob stays the same grey and slides from 2 to 19.
QColor switchTrack(bool on, bool monochrome);
QColor switchKnob();
double switchKnobOffset(bool on);
} // namespace settingspalette

// The same for QML.
class SettingsPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor group READ group CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor sliderAccent READ sliderAccent CONSTANT)
    Q_PROPERTY(QColor sidebar READ sidebar CONSTANT)
public:
    explicit SettingsPalette(QObject* parent = nullptr) : QObject(parent) {}
    QColor background() const { return settingspalette::background(); }
    QColor group() const { return settingspalette::group(); }
    QColor accent() const { return settingspalette::accent(); }
    QColor sliderAccent() const { return settingspalette::sliderAccent(); }
    QColor sidebar() const { return settingspalette::sidebar(); }
    Q_INVOKABLE QColor named(const QString& name) const { return settingspalette::namedColor(name); }
    Q_INVOKABLE QColor icon(const QString& colorName) const { return settingspalette::icon(colorName); }
    Q_INVOKABLE QColor switchTrack(bool on, bool monochrome) const { return settingspalette::switchTrack(on, monochrome); }
    Q_INVOKABLE QColor switchKnob() const { return settingspalette::switchKnob(); }
    Q_INVOKABLE double switchKnobOffset(bool on) const { return settingspalette::switchKnobOffset(on); }
};

} // namespace tarvio
