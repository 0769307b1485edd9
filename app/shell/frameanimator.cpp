#include "app/shell/frameanimator.h"

#include "model/geometry/notchgeometry.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <cmath>
#include <memory>

namespace tarvio {

double easeInEaseOut(double f)
{
    if (!(f > 0))
        return 0;
    if (!(f < 1))
        return 1;
    // Cubic Bezier (0.42, 0) (0.58, 1): solve x(u) = f, return y(u).
    const auto bezier = [](double a, double b, double u) {
        const double v = 1 - u;
        return 3 * v * v * u * a + 3 * v * u * u * b + u * u * u;
    };
    double lo = 0, hi = 1, u = f;
    for (int i = 0; i < 40; ++i) {
        u = (lo + hi) / 2;
        if (bezier(0.42, 0.58, u) < f)
            lo = u;
        else
            hi = u;
    }
    return bezier(0, 1, u);
}

IslandFrameAnimator::IslandFrameAnimator(Clock& clock, FrameTicks* frames)
    : m_clock(clock)
    , m_frames(frames)
{
}

IslandFrameAnimator::~IslandFrameAnimator() { cancel(); }

void IslandFrameAnimator::start(const ScreenRect& from, const ScreenRect& to, const IslandMotion& motion, double at,
                                const std::optional<ScreenInfo>& screen, Update update, Completion completion)
{
    cancel();
    const double duration = motion.duration();
    m_transition = Transition{from, to, motion, at, std::isfinite(duration) ? std::max(duration, 0.0) : 0.0};
    m_update = std::move(update);
    m_completion = std::move(completion);

    if (screen && m_frames) {
        m_stopFrames = m_frames->frames([this](double time) {
            // The step may drop this closure: only the stack is read after it.
            IslandFrameAnimator* self = this;
            const std::uint64_t generation = self->m_generation;
            self->advance(time);
            // Frames may run behind the clock, as the animation driver's
            // time does when it accepts a late frame: the deadline then
            // waits for the frames' own end.
            if (generation == self->m_generation && self->m_transition)
                self->armDeadline(self->m_transition->began + self->m_transition->duration - time);
        });
        armDeadline(at + m_transition->duration - m_clock.monotonicSeconds());
    } else {
        m_timer.repeat(m_clock, timerInterval, [this] { advance(m_clock.monotonicSeconds()); });
    }
}

void IslandFrameAnimator::armDeadline(double remaining)
{
    // A window that is hidden or not drawn gives no frames; the move then
    // ends on the clock instead of freezing short of its target.
    m_deadline.moveTo(m_clock, std::max(remaining, 0.0) + frameGrace, deadlineSlack, [this] {
        if (m_transition)
            advance(m_transition->began + m_transition->duration);
    });
}

void IslandFrameAnimator::stopFrames()
{
    if (m_stopFrames) {
        // The stop may drop the closure that is running this very step.
        const FrameTicks::Stop stop = std::move(m_stopFrames);
        m_stopFrames = nullptr;
        stop();
    }
    m_timer.cancel();
    m_deadline.cancel();
}

void IslandFrameAnimator::cancel()
{
    ++m_generation;
    stopFrames();
    m_transition.reset();
    m_update = nullptr;
    m_completion = nullptr;
}

void IslandFrameAnimator::advance(double time)
{
    if (!m_transition)
        return;
    const Transition& tr = *m_transition;
    double t = tr.duration > 0 ? (time - tr.began) / tr.duration : 1;
    if (!(t > 0))
        t = 0;
    t = std::min(t, 1.0);
    ScreenRect rect = NotchGeometry::interpolatedTopAnchoredFrame(tr.from, tr.to, tr.motion.progress(t));
    const bool done = t >= 1;
    // The last step is the target itself, free of rounding in the blend.
    if (done && tr.to.width >= 1 && tr.to.height >= 1)
        rect = tr.to;
    const std::uint64_t generation = m_generation;
    if (m_update)
        m_update(rect);
    // The update may have cancelled this move or started another.
    if (!done || generation != m_generation)
        return;
    Completion completion = std::move(m_completion);
    cancel();
    if (completion)
        completion();
}

std::int64_t FramePacer::slot(double refreshRate)
{
    const double rate = refreshRate >= 20 && refreshRate <= 500 ? refreshRate : 60;
    return std::int64_t(0.9 * 1e9 / rate);
}

std::int64_t FramePacer::wait(std::int64_t now, double refreshRate)
{
    const std::int64_t interval = slot(refreshRate);
    if (m_last && now - *m_last < interval && now >= *m_last)
        return *m_last + interval - now;
    m_last = now;
    return 0;
}

class AnimationFrameTicks::Driver final : public QAbstractAnimation {
public:
    Driver(Clock& clock, Tick tick, QObject* parent)
        : QAbstractAnimation(parent)
        , m_start(clock.monotonicSeconds())
        , m_tick(std::move(tick))
    {
    }
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int elapsed) override
    {
        // The first call comes from start() itself, before any frame.
        if (!m_started) {
            m_started = true;
            return;
        }
        // On the driver's time, as Qt's own animations: it advances by the
        // frames drawn, so a display without vsync gets no more frames of a
        // move than one with it.
        // The tick may stop (and so delete) this driver.
        const Tick tick = m_tick;
        tick(m_start + elapsed / 1000.0);
    }

private:
    double m_start;
    Tick m_tick;
    bool m_started = false;
};

AnimationFrameTicks::AnimationFrameTicks(Clock& clock)
    : m_clock(clock)
{
}

AnimationFrameTicks::~AnimationFrameTicks() = default;

FrameTicks::Stop AnimationFrameTicks::frames(Tick tick)
{
    QPointer<Driver> driver = new Driver(m_clock, std::move(tick), &m_owner);
    driver->start();
    return [driver] {
        if (driver) {
            driver->stop();
            driver->deleteLater();
        }
    };
}

} // namespace tarvio
