#include "ui/slidermath.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>

namespace tarvio {

namespace slidertrack {

double usableWidth(double width, double knob) { return std::max(width - knob, 1.0); }

double fraction(double value, double lower, double upper, double ifNaN)
{
    const double f = (value - lower) / std::max(upper - lower, 0.001);
    return std::isnan(f) ? ifNaN : std::clamp(f, 0.0, 1.0);
}

double positionAt(double x, double width, double knob, double ifNaN)
{
    const double f = (x - knob / 2) / usableWidth(width, knob);
    return std::isnan(f) ? ifNaN : std::clamp(f, 0.0, 1.0);
}

double clamped(double value, double lower, double upper)
{
    if (std::isnan(value) || value < lower)
        return lower;
    return value > upper ? upper : value;
}

} // namespace slidertrack

namespace slider {

double usableWidth(double width) { return slidertrack::usableWidth(width, kKnob); }

double fraction(double shown, double lower, double upper) { return slidertrack::fraction(shown, lower, upper, 1); }

double valueAt(double x, double width, double lower, double upper, double step)
{
    const double raw = lower + (upper - lower) * slidertrack::positionAt(x, width, kKnob, 1);
    double stepped = raw;
    if (step > 0 && std::isfinite(step))
        stepped = std::round(raw / step) * step; // std::round: halves away from zero
    return slidertrack::clamped(stepped, lower, upper);
}

QString accessibilityValue(double value, double lower, double upper)
{
    if (!std::isfinite(value))
        return QString();
    if (lower == 0 && upper == 1)
        return QString::number(saturatingRound(value * 100)) + QLatin1Char('%');
    return QString::number(saturatingInt(value));
}

double increment(double value, double upper, double step) { return std::min(value + step, upper); }
double decrement(double value, double lower, double step) { return std::max(value - step, lower); }

} // namespace slider

void PrecisionSliderModel::setValue(double v)
{
    if (v == m_value)
        return;
    m_value = v;
    Q_EMIT valueChanged();
    if (!m_draft)
        Q_EMIT shownChanged();
}

void PrecisionSliderModel::setFrom(double v)
{
    if (v == m_from)
        return;
    m_from = v;
    Q_EMIT rangeChanged();
    Q_EMIT shownChanged();
    Q_EMIT valueChanged();
}

void PrecisionSliderModel::setTo(double v)
{
    if (v == m_to)
        return;
    m_to = v;
    Q_EMIT rangeChanged();
    Q_EMIT shownChanged();
    Q_EMIT valueChanged();
}

void PrecisionSliderModel::setStep(double v)
{
    if (v == m_step)
        return;
    m_step = v;
    Q_EMIT rangeChanged();
}

void PrecisionSliderModel::setCommitOnRelease(bool v)
{
    if (v == m_commitOnRelease)
        return;
    m_commitOnRelease = v;
    Q_EMIT rangeChanged();
}

void PrecisionSliderModel::setWidth(double v)
{
    if (v == m_width)
        return;
    m_width = v;
    Q_EMIT shownChanged();
}

double PrecisionSliderModel::fillWidth() const
{
    return std::max(fraction() * slider::usableWidth(m_width) + slider::kKnob / 2, 3.0);
}

void PrecisionSliderModel::dragTo(double x)
{
    const double result = slider::valueAt(x, m_width, m_from, m_to, m_step);
    if (m_commitOnRelease) {
        const bool changed = !m_draft || *m_draft != result;
        m_draft = result;
        if (changed)
            Q_EMIT shownChanged();
        return;
    }
    write(result);
}

void PrecisionSliderModel::endDrag()
{
    if (!m_draft)
        return;
    const double last = *m_draft;
    m_draft.reset();
    write(last);
    Q_EMIT shownChanged();
}

void PrecisionSliderModel::increment() { write(slider::increment(m_value, m_to, m_step)); }
void PrecisionSliderModel::decrement() { write(slider::decrement(m_value, m_from, m_step)); }

void PrecisionSliderModel::write(double v)
{
    // The owner's binding brings the value back; keep ours in step meanwhile
    // so a model without an owner still moves.
    setValue(v);
    Q_EMIT valueWritten(v);
}

} // namespace tarvio
