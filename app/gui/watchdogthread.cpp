#include "app/gui/watchdogthread.h"

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <chrono>
#include <glib.h>

namespace tarvio {

WatchdogThread::WatchdogThread(const ClockFactory& makeClock)
    : m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("tarvio.recovery.watchdog"));
    m_thread->start(QThread::LowPriority);
    m_context = new QObject;
    m_context->moveToThread(m_thread.get());
    QMetaObject::invokeMethod(
        m_context, [this, &makeClock] { m_clock = makeClock(); }, Qt::BlockingQueuedConnection);
}

WatchdogThread::~WatchdogThread()
{
    m_thread->quit();
    m_thread->wait();
    // The thread has ended: nothing else can touch its clock now.
    m_clock.reset();
    delete m_context;
}

void WatchdogThread::post(std::function<void()> block)
{
    QMetaObject::invokeMethod(m_context, std::move(block), Qt::QueuedConnection);
}

namespace {

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// A source that never dispatches: GLib asks it before each wait (prepare)
// and after each wait (check) of the main context.
struct MainLoopWakes::Source {
    GSource base;
    MainLoopWakes* owner;

    static gboolean prepare(GSource* s, gint* timeout)
    {
        *timeout = -1;
        reinterpret_cast<Source*>(s)->owner->m_waiting.store(true);
        return FALSE;
    }
    static gboolean check(GSource* s)
    {
        MainLoopWakes* owner = reinterpret_cast<Source*>(s)->owner;
        if (owner->m_waiting.load()) {
            owner->m_wokeAt.store(steadyNanoseconds());
            owner->m_waiting.store(false);
            if (owner->m_woke)
                owner->m_woke();
        }
        return FALSE;
    }
    static gboolean dispatch(GSource*, GSourceFunc, gpointer) { return G_SOURCE_CONTINUE; }
};

MainLoopWakes::MainLoopWakes(std::function<void()> woke) : m_woke(std::move(woke))
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
        return;
    static GSourceFuncs funcs{&Source::prepare, &Source::check, &Source::dispatch, nullptr, nullptr, nullptr};
    GSource* s = g_source_new(&funcs, sizeof(Source));
    reinterpret_cast<Source*>(s)->owner = this;
    // Asked before every other source, so no ready source hides a wake.
    g_source_set_priority(s, G_PRIORITY_HIGH);
    m_wokeAt.store(steadyNanoseconds());
    g_source_attach(s, g_main_context_default());
    m_source = reinterpret_cast<Source*>(s);
}

MainLoopWakes::~MainLoopWakes()
{
    if (!m_source)
        return;
    GSource* s = &m_source->base;
    g_source_destroy(s);
    g_source_unref(s);
}

std::optional<double> MainLoopWakes::busySeconds() const
{
    if (m_waiting.load())
        return std::nullopt;
    return double(steadyNanoseconds() - m_wokeAt.load()) / 1e9;
}

} // namespace tarvio
