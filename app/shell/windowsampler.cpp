#include "app/shell/windowsampler.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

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

WindowVisibilitySampler::WindowVisibilitySampler(double interval, std::shared_ptr<WindowList> list,
                                                 std::function<double()> devicePixelRatio,
                                                 std::function<double()> now)
    : m_interval(interval)
    , m_list(std::move(list))
    , m_devicePixelRatio(std::move(devicePixelRatio))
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
    if (unchanged())
        return false; // the snapshot still holds: no handoff, no update
    const std::uint64_t generation = m_generation;
    auto flight = std::make_shared<Flight>();
    m_inFlight = flight;
    std::weak_ptr<WindowVisibilitySampler*> weakSelf = m_self;
    start([weakSelf, flight, generation, onUpdate = std::move(onUpdate)](WindowVisibilitySnapshot result,
                                                                        Source source) {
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
            sampler->m_source = source;
            if (onUpdate)
                onUpdate();
        } else {
            // The world changed while this capture ran: take a fresh one.
            sampler->request(sampler->m_now(), onUpdate);
        }
    });
    return true;
}

double WindowVisibilitySampler::ratio() const
{
    return m_devicePixelRatio ? m_devicePixelRatio() : 1.0;
}

bool WindowVisibilitySampler::unchanged() const
{
    return m_list && m_source.version != 0 && ratio() == m_source.devicePixelRatio
        && m_list->unchangedSince(m_source.version);
}

void WindowVisibilitySampler::start(Finish finish)
{
    if (!m_read && !m_list)
        return finish({}, {});
    if (m_read)
        return m_read([finish = std::move(finish)](WindowVisibilitySnapshot s) { finish(std::move(s), {}); });
    const double dpr = ratio();
    // Never on the main thread: the window server answers slowly under load.
    QThreadPool::globalInstance()->start([list = m_list, dpr, finish = std::move(finish)]() mutable {
        const WindowList::Capture capture = list->versionedCapture();
        WindowVisibilitySnapshot snapshot;
        for (const ListedWindow& w : capture.windows) {
            snapshot.windows.push_back({w.owner, w.layer, w.alpha,
                                        {w.bounds.x() / dpr, w.bounds.y() / dpr, w.bounds.width() / dpr,
                                         w.bounds.height() / dpr}});
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [finish = std::move(finish), snapshot = std::move(snapshot), source = Source{capture.version, dpr}]() mutable {
                finish(std::move(snapshot), source);
            },
            Qt::QueuedConnection);
    });
}

void WindowVisibilitySampler::invalidate()
{
    ++m_generation;
    m_snapshot = {};
    m_source = {};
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
