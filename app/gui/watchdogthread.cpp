#include "app/gui/watchdogthread.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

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

} // namespace tarvio
