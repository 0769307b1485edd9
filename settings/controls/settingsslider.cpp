#include "settings/controls/settingsslider.h"
#include "ui/slidermath.h"

#include "platform/base/saturating.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvio {

namespace settingsslider {

bool validFormat(const QString& format)
{
    const QByteArray f = format.toUtf8();
    int conversions = 0;
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (f[i] != '%')
            continue;
        ++i;
        if (i < f.size() && f[i] == '%')
            continue;
        while (i < f.size() && QByteArrayView("-+ #0").contains(f[i]))
            ++i;
        int width = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9' && ++width <= 3)
            ++i;
        if (i < f.size() && f[i] == '.') {
            ++i;
            int precision = 0;
            while (i < f.size() && f[i] >= '0' && f[i] <= '9' && ++precision <= 2)
                ++i;
        }
        if (i >= f.size() || !QByteArrayView("fFeEgGaA").contains(f[i]))
            return false;
        ++conversions;
    }
    return conversions == 1;
}

QString formatted(const QString& format, double value)
{
    if (!validFormat(format))
        return QString();
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format.toUtf8().constData(), value);
    if (n < 0)
        return QString();
    return QString::fromUtf8(buffer, std::min<int>(n, int(sizeof buffer) - 1));
}

QString valueText(double value, double multiplier, const QString& suffix, const QString& format)
{
    if (!format.isEmpty())
        return formatted(format, value);
    return QString::number(saturatingRound(value * multiplier)) + suffix;
}

double decreased(double value, double lower, double step) { return std::max(lower, value - step); }
double increased(double value, double upper, double step) { return std::min(upper, value + step); }
bool canDecrease(double value, double lower) { return value > lower; }
bool canIncrease(double value, double upper) { return value < upper; }

int tickCount(double lower, double upper, double step, std::optional<double> tickStep)
{
    double spacing = tickStep.value_or(step);
    if (!(spacing > 0.001))
        spacing = 0.001;
    const auto n = saturatingRound((upper - lower) / spacing);
    return int(std::clamp<std::int64_t>(n + 1, 2, kMaximumTicks));
}

double snapped(double value, double lower, double upper, double step)
{
    double v = value;
    if (step > 0 && std::isfinite(step))
        v = lower + std::round((value - lower) / step) * step; // std::round: halves away from zero
    return slidertrack::clamped(v, lower, upper);
}

std::optional<double> adjusted(double value, int direction, double step, double lower, double upper, bool enabled)
{
    if (!enabled)
        return std::nullopt;
    const double next = std::clamp(value + direction * step, lower, upper);
    if (next == value)
        return std::nullopt;
    return next;
}

double knobFraction(double value, double lower, double upper) { return slidertrack::fraction(value, lower, upper, 0); }

double knobLeft(double value, double lower, double upper, double width)
{
    return std::max(width - kKnobWidth, 0.0) * knobFraction(value, lower, upper);
}

double fillWidth(double value, double lower, double upper, double width)
{
    return std::clamp(knobLeft(value, lower, upper, width) + kKnobWidth / 2, 0.0, std::max(width, 0.0));
}

double valueAt(double x, double lower, double upper, double width)
{
    return lower + (upper - lower) * slidertrack::positionAt(x, width, kKnobWidth, 0);
}

} // namespace settingsslider

namespace {

template <typename T>
bool assign(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void SettingsSliderModel::setValue(double v)
{
    if (assign(m_value, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setFrom(double v)
{
    if (assign(m_from, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setTo(double v)
{
    if (assign(m_to, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setStep(double v)
{
    if (assign(m_step, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setTickStep(double v)
{
    if (assign(m_tickStep, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setEnabled(bool v)
{
    if (assign(m_enabled, v))
        Q_EMIT changed();
}
void SettingsSliderModel::setWidth(double v)
{
    if (assign(m_width, v))
        Q_EMIT changed();
}

int SettingsSliderModel::tickCount() const
{
    return settingsslider::tickCount(m_from, m_to, m_step,
                                     m_tickStep > 0 ? std::optional<double>(m_tickStep) : std::nullopt);
}

void SettingsSliderModel::press(double x)
{
    if (!m_enabled)
        return;
    if (!m_dragging) {
        m_dragging = true;
        Q_EMIT draggingChanged();
        Q_EMIT dragStarted();
    }
    move(x);
}

void SettingsSliderModel::move(double x)
{
    if (!m_dragging)
        return;
    write(settingsslider::valueAt(x, m_from, m_to, m_width));
}

void SettingsSliderModel::release()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT draggingChanged();
    Q_EMIT dragEnded();
}

bool SettingsSliderModel::adjust(int direction)
{
    const auto next = settingsslider::adjusted(m_value, direction < 0 ? -1 : 1, m_step, m_from, m_to, m_enabled);
    if (!next)
        return false;
    write(*next);
    return true;
}

void SettingsSliderModel::write(double raw)
{
    // Every change is written, also one equal to the setting: the setting is
    // the truth and brings the value back.
    const double v = settingsslider::snapped(raw, m_from, m_to, m_step);
    setValue(v);
    Q_EMIT valueWritten(v);
}

} // namespace tarvio
