#include "app/shell/windowsampler.h"

namespace tarvio {

std::vector<WindowVisibilitySnapshot::NormalWindow> WindowVisibilitySnapshot::normalWindows() const
{
    std::vector<NormalWindow> out;
    for (const auto& w : windows) {
        if (w.layer == 0 && w.alpha > 0.1)
            out.push_back({w.owner, w.bounds});
    }
    return out;
}

bool WindowVisibilitySnapshot::menuOverlaps(const ScreenRect& rect, std::int32_t ownPid, int menuLayer) const
{
    for (const auto& w : windows) {
        if (w.owner != ownPid && w.layer == menuLayer && w.bounds.intersects(rect))
            return true;
    }
    return false;
}

WindowVisibilitySampler::WindowVisibilitySampler(double interval, Read read, std::function<double()> now)
    : m_interval(interval)
    , m_read(std::move(read))
    , m_self(std::make_shared<WindowVisibilitySampler*>(this))
    , m_now(std::move(now))
{
}

WindowVisibilitySampler::~WindowVisibilitySampler()
{
    cancel();
    *m_self = nullptr;
}

bool WindowVisibilitySampler::request(double now, std::function<void()> onUpdate)
{
    if (m_inFlight)
        return false;
    if (now - m_lastStarted < m_interval)
        return false;
    m_lastStarted = now;
    const std::uint64_t generation = m_generation;
    auto flight = std::make_shared<Flight>();
    m_inFlight = flight;
    std::weak_ptr<WindowVisibilitySampler*> weakSelf = m_self;
    m_read([weakSelf, flight, generation, onUpdate = std::move(onUpdate)](WindowVisibilitySnapshot result) {
        auto self = weakSelf.lock();
        if (!self || !*self)
            return;
        WindowVisibilitySampler* sampler = *self;
        if (sampler->m_inFlight == flight)
            sampler->m_inFlight.reset();
        if (flight->cancelled)
            return;
        if (sampler->m_generation == generation) {
            sampler->m_snapshot = std::move(result);
            if (onUpdate)
                onUpdate();
        } else {
            // The world changed while this capture ran: take a fresh one.
            sampler->request(sampler->m_now(), onUpdate);
        }
    });
    return true;
}

void WindowVisibilitySampler::invalidate()
{
    ++m_generation;
    m_snapshot = {};
    m_lastStarted = -1e300;
}

void WindowVisibilitySampler::cancel()
{
    if (m_inFlight) {
        m_inFlight->cancelled = true;
        m_inFlight.reset();
    }
}

} // namespace tarvio
