#include "platform/linux/proccamerausage.h"

#include "platform/linux/asyncreply.h"
#include "platform/linux/systemreadings.h"

#include <QSocketNotifier>
#include <sys/inotify.h>
#include <unistd.h>

namespace tarvio {

namespace {
constexpr double kRescan = 1.0;
}

ProcCameraUsage::ProcCameraUsage(Clock& clock, QString sysFolder, QString devFolder, QString procFolder)
    : m_clock(clock), m_sys(std::move(sysFolder)), m_dev(std::move(devFolder)), m_proc(std::move(procFolder))
{
}

ProcCameraUsage::~ProcCameraUsage()
{
    stop();
}

void ProcCameraUsage::start(std::function<void()> changed)
{
    stop();
    m_changed = std::move(changed);
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0) {
        inotify_add_watch(m_inotify, m_dev.toLocal8Bit().constData(), IN_CREATE | IN_DELETE);
        m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, &m_owner);
        QObject::connect(m_notifier, &QSocketNotifier::activated, &m_owner, [this] { readInotify(); });
    }
    m_timer.repeat(m_clock, kRescan, [this] { scan(); });
    scan();
}

void ProcCameraUsage::stop()
{
    m_timer.cancel();
    m_changed = nullptr;
    ++m_generation; // a scan in flight is dropped
    m_scanning = m_again = false;
    delete m_notifier;
    m_notifier = nullptr;
    if (m_inotify >= 0)
        ::close(m_inotify);
    m_inotify = -1;
    m_watched.clear();
}

void ProcCameraUsage::readInotify()
{
    char buf[4096];
    bool any = false;
    while (::read(m_inotify, buf, sizeof buf) > 0)
        any = true;
    if (any)
        scan();
}

void ProcCameraUsage::watchNodes(const std::vector<CameraDevice>& nodes)
{
    if (m_inotify < 0)
        return;
    for (const auto& n : nodes)
        if (m_watched.insert(n.node).second)
            inotify_add_watch(m_inotify, n.node.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE);
}

void ProcCameraUsage::scan()
{
    if (m_scanning) {
        m_again = true;
        return;
    }
    m_scanning = true;
    struct Result {
        std::vector<CameraDevice> nodes, inUse;
    };
    const QString sys = m_sys, dev = m_dev, proc = m_proc;
    const std::uint64_t generation = m_generation;
    runOffMain<Result>(
        &m_owner, m_clock, kBackendDeadline,
        [sys, dev, proc]() -> std::optional<Result> {
            Result r;
            r.nodes = videoNodes(sys, dev);
            std::set<QString> paths;
            for (const auto& n : r.nodes)
                paths.insert(n.node);
            const auto held = nodesHeldOpen(proc, paths);
            for (const auto& n : r.nodes)
                if (held.count(n.node))
                    r.inUse.push_back(n);
            return r;
        },
        [this, generation](std::optional<Result> r) {
            if (generation != m_generation)
                return;
            m_scanning = false;
            if (r) {
                watchNodes(r->nodes);
                m_noNodes = r->nodes.empty();
                // Without capture nodes the /dev watch announces the first
                // one: no rescan wakes the process meanwhile.
                if (m_inotify >= 0 && m_noNodes)
                    m_timer.cancel();
                else if (!m_timer.isActive() && m_changed)
                    m_timer.repeat(m_clock, kRescan, [this] { scan(); });
                if (r->inUse != m_inUse) {
                    m_inUse = r->inUse;
                    if (m_changed)
                        m_changed();
                }
            }
            if (m_again) {
                m_again = false;
                scan();
            }
        });
}

} // namespace tarvio
