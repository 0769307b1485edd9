#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace tarvio {

// The parts that pull in large libraries (the calendar server's client,
// Qt Multimedia, Qt Positioning, libarchive, the sound server...) are
// modules of their own, "tarvio-<part>.so" beside the GUI module, opened
// the first time their feature runs: a start maps none of them.
//
// The entry point `symbol` of the module `fileName`, which is opened once
// and kept for the process; null, after a warning, when it cannot be.
void* onDemandSymbol(const char* fileName, const char* symbol);

template <class Entry>
Entry onDemandEntry(const char* fileName, const char* symbol)
{
    return reinterpret_cast<Entry>(onDemandSymbol(fileName, symbol));
}

// Start-up holds the backends below back until its first frame is on
// screen: what they are asked meanwhile runs, in order, at release().
// Without a hold (tests, tools) they load at their first use. What still
// waits when the hold ends unreleased (a quit before the first frame) is
// dropped. Main thread only.
class OnDemandBackendHold {
public:
    OnDemandBackendHold();
    ~OnDemandBackendHold();
    OnDemandBackendHold(const OnDemandBackendHold&) = delete;
    OnDemandBackendHold& operator=(const OnDemandBackendHold&) = delete;
    void release();

private:
    bool m_held = true;
};
void whenOnDemandBackendsMayLoad(std::function<void()> work);

// A backend made by an on-demand module at its first use. Each use runs
// with the backend, or, when the module could not make one, runs `absent`
// from the event loop, as a backend's own answer would come. Uses asked
// while start-up holds the backends wait; none runs after the owner has gone.
template <class Interface>
class OnDemandBackend {
public:
    using Make = std::function<std::unique_ptr<Interface>()>;
    explicit OnDemandBackend(Make make) : m_state(std::make_shared<State>()) { m_state->make = std::move(make); }

    void use(std::function<void(Interface&)> call, std::function<void()> absent = {})
    {
        whenOnDemandBackendsMayLoad([weak = std::weak_ptr<State>(m_state), call = std::move(call),
                                     absent = std::move(absent)] {
            const auto state = weak.lock();
            if (!state)
                return;
            if (!state->tried) {
                state->tried = true;
                state->backend = state->make();
            }
            if (state->backend)
                call(*state->backend);
            else if (absent)
                QMetaObject::invokeMethod(&state->context, absent, Qt::QueuedConnection);
        });
    }
    // The backend once made, else null.
    Interface* made() const { return m_state->backend.get(); }

private:
    struct State {
        Make make;
        std::unique_ptr<Interface> backend;
        bool tried = false;
        QObject context; // the absent answers'
    };
    std::shared_ptr<State> m_state;
};

} // namespace tarvio
