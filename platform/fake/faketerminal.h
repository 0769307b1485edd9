#pragma once

#include "platform/terminal.h"

#include <vector>

namespace tarvio {

// A terminal process that runs nothing: it keeps what it was started with
// and sent, and a test plays its output and its end.
class FakeTerminalProcess final : public TerminalProcess {
public:
    bool start(const Start& s, Events e) override
    {
        started = s;
        events = std::move(e);
        isRunning = startSucceeds;
        return startSucceeds;
    }
    bool running() const override { return isRunning; }
    void write(const QByteArray& bytes) override { input += bytes; }
    void resize(int columns, int rows) override { size = {columns, rows}; }
    void terminate() override
    {
        terminated = isRunning;
        isRunning = false;
        events = {};
    }
    void output(const QByteArray& bytes)
    {
        if (events.output)
            events.output(bytes);
    }
    void exit(std::optional<int> code = 0)
    {
        isRunning = false;
        if (events.exited)
            events.exited(code);
    }

    bool startSucceeds = true;
    bool isRunning = false;
    bool terminated = false;
    std::optional<Start> started;
    Events events;
    QByteArray input;
    std::pair<int, int> size{0, 0};
};

// Hands out fake processes and keeps a pointer to each (owned by whoever
// took it).
class FakeTerminalProcesses final : public TerminalProcesses {
public:
    std::unique_ptr<TerminalProcess> create() override
    {
        auto p = std::make_unique<FakeTerminalProcess>();
        p->startSucceeds = startSucceeds;
        made.push_back(p.get());
        return p;
    }
    FakeTerminalProcess* last() const { return made.empty() ? nullptr : made.back(); }
    bool startSucceeds = true;
    std::vector<FakeTerminalProcess*> made;
};

} // namespace tarvio
