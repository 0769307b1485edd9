#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tarvio {

// The numbers of a settings slider row: its value text, the stepper
// buttons, the tick dots and the drawn slider's snapping, keys and knob.
namespace settingsslider {

inline constexpr double kKnobWidth = 10;
inline constexpr double kTickInset = 4;
inline constexpr int kMaximumTicks = 81;

// The value text: `format` alone when given (C formatting of the value, one
// floating-point conversion); otherwise value × multiplier rounded half
// away from zero, then `suffix`.
QString valueText(double value, double multiplier, const QString& suffix, const QString& format = QString());
// C formatting of one double; empty when `format` is not one floating-point
// conversion (with flags, width and precision) among plain text and "%%".
QString formatted(const QString& format, double value);
bool validFormat(const QString& format);

// Stepper buttons: one step, kept in range; no snapping.
double decreased(double value, double lower, double step);
double increased(double value, double upper, double step);
bool canDecrease(double value, double lower);
bool canIncrease(double value, double upper);

// 2 to 81 dots: the span over the tick step (or the step), rounded.
int tickCount(double lower, double upper, double step, std::optional<double> tickStep = std::nullopt);
// The grid from the lower bound, halves away from zero, then clamped.
double snapped(double value, double lower, double upper, double step);
// One arrow key or assistive step: the value moved by direction × step and
// clamped; nothing when disabled or already at the bound.
std::optional<double> adjusted(double value, int direction, double step, double lower, double upper, bool enabled);

// Where the knob's left edge sits on a bar of `width`, and the blue fill's
// width (the knob's centre); the value under a pointer at x.
double knobFraction(double value, double lower, double upper);
double knobLeft(double value, double lower, double upper, double width);
double fillWidth(double value, double lower, double upper, double width);
double valueAt(double x, double lower, double upper, double width);

} // namespace settingsslider

// One tick slider for QML: draws from the properties and hands every
// change, snapped, to `valueWritten`; the owner stores it and the value
// comes back through `value`.
class SettingsSliderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY changed)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY changed)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY changed)
    Q_PROPERTY(double step READ step WRITE setStep NOTIFY changed)
    // 0 or less: the ticks follow the step.
    Q_PROPERTY(double tickStep READ tickStep WRITE setTickStep NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY changed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(int tickCount READ tickCount NOTIFY changed)
    Q_PROPERTY(double knobX READ knobX NOTIFY changed)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
public:
    explicit SettingsSliderModel(QObject* parent = nullptr) : QObject(parent) {}

    double value() const { return m_value; }
    void setValue(double v);
    double from() const { return m_from; }
    void setFrom(double v);
    double to() const { return m_to; }
    void setTo(double v);
    double step() const { return m_step; }
    void setStep(double v);
    double tickStep() const { return m_tickStep; }
    void setTickStep(double v);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool v);
    double width() const { return m_width; }
    void setWidth(double v);

    int tickCount() const;
    double knobX() const { return settingsslider::knobLeft(m_value, m_from, m_to, m_width); }
    double fillWidth() const { return settingsslider::fillWidth(m_value, m_from, m_to, m_width); }
    bool dragging() const { return m_dragging; }

    // A press starts a drag, every move writes, the release ends it.
    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double x);
    Q_INVOKABLE void release();
    // Arrow keys and assistive increments: false when nothing changed.
    Q_INVOKABLE bool adjust(int direction);

Q_SIGNALS:
    void changed();
    void draggingChanged();
    void valueWritten(double value);
    void dragStarted();
    void dragEnded();

private:
    void write(double raw);

    double m_value = 0;
    double m_from = 0;
    double m_to = 1;
    double m_step = 0.01;
    double m_tickStep = 0;
    bool m_enabled = true;
    double m_width = 0;
    bool m_dragging = false;
};

// The value text and the stepper rules for QML.
class SettingsSliderText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit SettingsSliderText(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString valueText(double value, double multiplier, const QString& suffix,
                                  const QString& format = QString()) const
    {
        return settingsslider::valueText(value, multiplier, suffix, format);
    }
    Q_INVOKABLE double decreased(double value, double lower, double step) const
    {
        return settingsslider::decreased(value, lower, step);
    }
    Q_INVOKABLE double increased(double value, double upper, double step) const
    {
        return settingsslider::increased(value, upper, step);
    }
    Q_INVOKABLE bool canDecrease(double value, double lower) const { return settingsslider::canDecrease(value, lower); }
    Q_INVOKABLE bool canIncrease(double value, double upper) const { return settingsslider::canIncrease(value, upper); }
};

} // namespace tarvio
