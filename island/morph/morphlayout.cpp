#include "island/morph/morphlayout.h"

#include <cmath>

namespace tarvio::morph {

void MorphLayout::setActivity(const QString& activity)
{
    if (activity == m_activity)
        return;
    m_activity = activity;
    update();
}

void MorphLayout::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    update();
}

void MorphLayout::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    update();
}

void MorphLayout::setMorphProgress(double progress)
{
    if (progress == m_morphProgress || (std::isnan(progress) && std::isnan(m_morphProgress)))
        return;
    m_morphProgress = progress;
    update();
}

void MorphLayout::setClosedWidth(double width)
{
    if (width == m_closed.width)
        return;
    m_closed.width = width;
    update();
}

void MorphLayout::setClosedHeight(double height)
{
    if (height == m_closed.height)
        return;
    m_closed.height = height;
    update();
}

void MorphLayout::setHasLiveActivity(bool live)
{
    if (live == m_live)
        return;
    m_live = live;
    update();
}

void MorphLayout::update()
{
    const auto activity = miniActivityFromRawValue(m_activity).value_or(MiniActivity::timer);
    const double r = std::isfinite(m_morphProgress) ? m_morphProgress
                                                    : morph::progress(m_height, m_closed.height, heightGain(activity));
    m_morph = morphValues(r, m_width, m_closed, m_live, rowRule(activity));
    m_look = look(activity, m_morph.growth);
    Q_EMIT changed();
}

void UnlockSliderModel::setWidth(double width)
{
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT changed();
}

void UnlockSliderModel::setReduceMotion(bool on)
{
    if (on == m_reduceMotion)
        return;
    m_reduceMotion = on;
    Q_EMIT changed();
}

void UnlockSliderModel::press(double x)
{
    m_slider.press(x);
    Q_EMIT changed();
}

void UnlockSliderModel::move(double dx, double dy)
{
    m_slider.move(dx, dy, m_width);
    Q_EMIT changed();
}

void UnlockSliderModel::release()
{
    if (m_slider.release(m_width) == UnlockSlider::Release::unlock) {
        Q_EMIT changed();
        Q_EMIT unlocked();
        return;
    }
    m_slider.beginSnapBack(m_reduceMotion);
    Q_EMIT changed();
}

void UnlockSliderModel::advance(double seconds)
{
    m_slider.advanceSnapBack(seconds);
    Q_EMIT changed();
}

void UnlockSliderModel::activate() { Q_EMIT unlocked(); }

} // namespace tarvio::morph
