#pragma once

#include "platform/terminal.h"

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace tarvio {

// A child in a pseudo-terminal made by forkpty(): its output read through a
// socket notifier, its end seen through a pidfd.
class PtyTerminalProcess final : public QObject, public TerminalProcess {
    Q_OBJECT
public:
    PtyTerminalProcess();
    ~PtyTerminalProcess() override;

    bool start(const Start& start, Events events) override;
    bool running() const override { return m_pid > 0; }
    void write(const QByteArray& bytes) override;
    void resize(int columns, int rows) override;
    void terminate() override;
    // The child's id while it runs, else -1.
    int processId() const { return m_pid; }

    static constexpr int killDelayMs = 500;

private:
    void readOutput();
    void reap();
    void closeAll();

    int m_master = -1;
    int m_pidfd = -1;
    int m_pid = -1;
    Events m_events;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_exitNotifier;
    QByteArray m_pending; // input the pty did not take yet
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
};

class PtyTerminalProcesses final : public TerminalProcesses {
public:
    std::unique_ptr<TerminalProcess> create() override { return std::make_unique<PtyTerminalProcess>(); }
};

} // namespace tarvio
