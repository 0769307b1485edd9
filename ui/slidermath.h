#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tarvio {

// The track maths every slider shares: a knob of `knob` width travels the
// track less the knob, its centre under the pointer.
namespace slidertrack {
// Width minus the knob, at least 1.
double usableWidth(double width, double knob);
// Where `value` sits in the range, 0...1; `ifNaN` where that is not a number.
double fraction(double value, double lower, double upper, double ifNaN);
// The part of the track under a pointer at x, 0...1; `ifNaN` as above.
double positionAt(double x, double width, double knob, double ifNaN);
// Kept within lower...upper; NaN reads as lower.
double clamped(double value, double lower, double upper);
} // namespace slidertrack

// The maths of the thin island slider, in its own coordinates.
namespace slider {
inline constexpr double kKnob = 12.0;
// Width minus the knob, at least 1.
double usableWidth(double width);
// Where the shown value sits in the range, 0...1 (NaN gives 1).
double fraction(double shown, double lower, double upper);
// The value under a pointer at x: clamped, snapped to `step`, kept in range.
double valueAt(double x, double width, double lower, double upper, double step);
// Spoken value: a percentage for the range 0...1, else the truncated integer.
QString accessibilityValue(double value, double lower, double upper);
double increment(double value, double upper, double step);
double decrement(double value, double lower, double step);
} // namespace slider

// One slider's state: the draft of a commit-on-release drag and the writes it
// hands to the owner of the value. QML draws from shownValue and calls the
// drag operations; writes leave through `valueWritten`.
class PrecisionSliderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double from READ from WRITE setFrom NOTIFY rangeChanged)
    Q_PROPERTY(double to READ to WRITE setTo NOTIFY rangeChanged)
    Q_PROPERTY(double step READ step WRITE setStep NOTIFY rangeChanged)
    Q_PROPERTY(bool commitOnRelease READ commitOnRelease WRITE setCommitOnRelease NOTIFY rangeChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY shownChanged)
    Q_PROPERTY(double shownValue READ shownValue NOTIFY shownChanged)
    Q_PROPERTY(double fraction READ fraction NOTIFY shownChanged)
    Q_PROPERTY(double knobX READ knobX NOTIFY shownChanged)
    Q_PROPERTY(double fillWidth READ fillWidth NOTIFY shownChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY shownChanged)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY valueChanged)
public:
    explicit PrecisionSliderModel(QObject* parent = nullptr) : QObject(parent) {}

    double value() const { return m_value; }
    void setValue(double v);
    double from() const { return m_from; }
    void setFrom(double v);
    double to() const { return m_to; }
    void setTo(double v);
    double step() const { return m_step; }
    void setStep(double v);
    bool commitOnRelease() const { return m_commitOnRelease; }
    void setCommitOnRelease(bool v);
    double width() const { return m_width; }
    void setWidth(double v);

    double shownValue() const { return m_draft.value_or(m_value); }
    double fraction() const { return slider::fraction(shownValue(), m_from, m_to); }
    double knobX() const { return slider::usableWidth(m_width) * fraction(); }
    double fillWidth() const;
    bool dragging() const { return m_draft.has_value(); }
    QString accessibleValue() const { return slider::accessibilityValue(m_value, m_from, m_to); }

    // Every change of a drag, the first touch included.
    Q_INVOKABLE void dragTo(double x);
    Q_INVOKABLE void endDrag();
    Q_INVOKABLE void increment();
    Q_INVOKABLE void decrement();

Q_SIGNALS:
    void valueChanged();
    void rangeChanged();
    void shownChanged();
    // The owner of the value stores `value`; nothing else writes it.
    void valueWritten(double value);

private:
    void write(double v);

    double m_value = 0;
    double m_from = 0;
    double m_to = 1;
    double m_step = 0.01;
    bool m_commitOnRelease = false;
    double m_width = 0;
    std::optional<double> m_draft;
};

} // namespace tarvio
