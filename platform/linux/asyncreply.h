#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QPointer>
#include <QThreadPool>
#include <memory>
#include <optional>

namespace tarvio {

// Default deadline of a backend call, in seconds.
inline constexpr double kBackendDeadline = 2.0;

// One answer guarded by a deadline on the Clock: the first of finish() and
// the deadline wins, the other is dropped. Main thread only. Once `owner`
// is gone nothing is delivered.
template <class T>
class OnceReply : public std::enable_shared_from_this<OnceReply<T>> {
public:
    using Done = std::function<void(std::optional<T>)>;

    static std::shared_ptr<OnceReply> start(QObject* owner, Clock& clock, double seconds, Done done)
    {
        auto r = std::shared_ptr<OnceReply>(new OnceReply(owner, clock, std::move(done)));
        r->m_timer = clock.after(seconds, [r] {
            r->m_timer = 0;
            r->finish(std::nullopt);
        });
        return r;
    }
    void finish(std::optional<T> value)
    {
        if (!m_done)
            return;
        auto done = std::move(m_done);
        m_done = nullptr;
        if (m_timer)
            m_clock.cancel(m_timer); // frees the timer's hold on us
        m_timer = 0;
        if (m_owner)
            done(std::move(value));
    }
    bool pending() const { return bool(m_done); }

private:
    OnceReply(QObject* owner, Clock& clock, Done done) : m_owner(owner), m_clock(clock), m_done(std::move(done)) {}
    QPointer<QObject> m_owner;
    Clock& m_clock;
    Done m_done;
    Clock::TimerId m_timer = 0;
};

// Runs `fn` on the main thread from any thread. Dropped when `owner` is gone.
inline void postToMain(QObject* owner, std::function<void()> fn)
{
    QPointer<QObject> guard(owner);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

// Runs blocking `work` on the thread pool; its result comes back on the
// main thread unless the deadline passed first.
template <class T>
void runOffMain(QObject* owner, Clock& clock, double seconds, std::function<std::optional<T>()> work,
                std::function<void(std::optional<T>)> done)
{
    auto reply = OnceReply<T>::start(owner, clock, seconds, std::move(done));
    QPointer<QObject> guard(owner);
    QThreadPool::globalInstance()->start([guard, reply, work = std::move(work)]() mutable {
        auto value = work();
        postToMain(guard.data(), [reply, value = std::move(value)]() mutable { reply->finish(std::move(value)); });
    });
}

// An asynchronous D-Bus call; nullopt on an error reply or past the deadline.
inline void dbusCall(QObject* owner, Clock& clock, const QDBusConnection& bus, const QDBusMessage& message,
                     std::function<void(std::optional<QDBusMessage>)> done, double seconds = kBackendDeadline)
{
    auto reply = OnceReply<QDBusMessage>::start(owner, clock, seconds, std::move(done));
    if (!bus.isConnected()) {
        reply->finish(std::nullopt);
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, int(seconds * 1000)), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner, [reply, watcher] {
        watcher->deleteLater();
        const QDBusMessage m = watcher->reply();
        if (m.type() == QDBusMessage::ReplyMessage)
            reply->finish(m);
        else
            reply->finish(std::nullopt);
    });
}

} // namespace tarvio
