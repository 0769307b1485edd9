#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// One program in a pseudo-terminal of its own. Events come on the main
// thread; after terminate() none come.
class TerminalProcess {
public:
    struct Start {
        QString program;
        QStringList arguments;   // without the program's own name
        QStringList environment; // "NAME=value", the whole environment
        QString workingDirectory;
        int columns = 80;
        int rows = 24;
    };
    struct Events {
        std::function<void(const QByteArray&)> output;
        std::function<void(std::optional<int> exitCode)> exited;
    };

    virtual ~TerminalProcess() = default;
    // Starts the program in a new session whose controlling terminal is the
    // pseudo-terminal; false when it could not.
    virtual bool start(const Start& start, Events events) = 0;
    virtual bool running() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    // The window size the program reads with TIOCGWINSZ.
    virtual void resize(int columns, int rows) = 0;
    // Hangs up the program's process group, kills it when it is still
    // there shortly after, and reaps it.
    virtual void terminate() = 0;
};

// Makes the processes of the terminal tab, one per shell.
class TerminalProcesses {
public:
    virtual ~TerminalProcesses() = default;
    virtual std::unique_ptr<TerminalProcess> create() = 0;
};

} // namespace tarvio
