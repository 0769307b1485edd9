#include "platform/linux/ptyterminal.h"

#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tarvio {

namespace {

int openPidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    errno = ENOSYS;
    return -1;
#endif
}

winsize sizeOf(int columns, int rows)
{
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(std::clamp(columns, 1, 1000));
    ws.ws_row = static_cast<unsigned short>(std::clamp(rows, 1, 1000));
    return ws;
}

} // namespace

PtyTerminalProcess::PtyTerminalProcess() = default;

PtyTerminalProcess::~PtyTerminalProcess() { terminate(); }

bool PtyTerminalProcess::start(const Start& start, Events events)
{
    if (running() || start.program.isEmpty())
        return false;
    // Everything the child needs is made before the fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<QByteArray> storage;
    storage.push_back(QFile::encodeName(start.program));
    for (const QString& a : start.arguments)
        storage.push_back(a.toLocal8Bit());
    const size_t argc = storage.size();
    for (const QString& e : start.environment)
        storage.push_back(e.toLocal8Bit());
    std::vector<char*> argv, envp;
    for (size_t i = 0; i < storage.size(); ++i)
        (i < argc ? argv : envp).push_back(storage[i].data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(start.workingDirectory);
    winsize ws = sizeOf(start.columns, start.rows);

    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
    if (pid < 0)
        return false;
    if (pid == 0) {
        // forkpty made a new session with the pty as its terminal.
        ::signal(SIGPIPE, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0)
            (void)::chdir("/");
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    m_master = master;
    m_pid = pid;
    m_events = std::move(events);
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, [this] { readOutput(); });
    m_pidfd = openPidfd(pid);
    if (m_pidfd >= 0) {
        ::fcntl(m_pidfd, F_SETFD, FD_CLOEXEC);
        m_exitNotifier = std::make_unique<QSocketNotifier>(m_pidfd, QSocketNotifier::Read);
        connect(m_exitNotifier.get(), &QSocketNotifier::activated, this, [this] { reap(); });
    }
    return true;
}

void PtyTerminalProcess::readOutput()
{
    // What the pty holds now goes out as one piece (up to 1 MiB), so bulk
    // output reaches the screen in few large pieces.
    constexpr qsizetype chunk = 65536;
    QByteArray batch;
    bool ended = false;
    for (int rounds = 0; rounds < 16 && m_master >= 0; ++rounds) {
        const qsizetype at = batch.size();
        batch.resize(at + chunk);
        const ssize_t n = ::read(m_master, batch.data() + at, size_t(chunk));
        batch.resize(at + std::max<qsizetype>(0, qsizetype(n)));
        if (n > 0)
            continue;
        // EIO: every holder of the pty's other side is gone.
        ended = !(n < 0 && (errno == EAGAIN || errno == EINTR));
        break;
    }
    if (!batch.isEmpty() && m_events.output)
        m_events.output(batch);
    // The output's receiver may have ended the process meanwhile.
    if (ended && m_master >= 0) {
        m_readNotifier->setEnabled(false);
        if (m_pidfd < 0)
            reap();
    }
}

void PtyTerminalProcess::write(const QByteArray& bytes)
{
    if (m_master < 0 || bytes.isEmpty())
        return;
    m_pending += bytes;
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            m_pending.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            if (!m_writeNotifier) {
                m_writeNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
                connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, [this] {
                    m_writeNotifier->setEnabled(false);
                    write({});
                    if (!m_pending.isEmpty())
                        m_writeNotifier->setEnabled(true);
                });
            }
            m_writeNotifier->setEnabled(true);
            return;
        }
        m_pending.clear();
        return;
    }
}

void PtyTerminalProcess::resize(int columns, int rows)
{
    if (m_master < 0)
        return;
    const winsize ws = sizeOf(columns, rows);
    ::ioctl(m_master, TIOCSWINSZ, &ws);
}

void PtyTerminalProcess::reap()
{
    if (m_pid <= 0)
        return;
    int status = 0;
    const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == 0)
        return; // not yet
    // Output still in the pty is shown before the end.
    if (m_readNotifier && m_readNotifier->isEnabled())
        readOutput();
    std::optional<int> code;
    if (r == m_pid && WIFEXITED(status))
        code = WEXITSTATUS(status);
    m_pid = -1;
    auto exited = std::move(m_events.exited);
    closeAll();
    if (exited)
        exited(code);
}

void PtyTerminalProcess::terminate()
{
    if (m_pid > 0) {
        const pid_t pid = m_pid;
        ::kill(-pid, SIGHUP);
        ::kill(pid, SIGHUP);
        // A shell that ignores the hang-up is killed; either way it is
        // reaped here, so no zombie is left.
        for (int waited = 0; waited < killDelayMs; waited += 10) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                m_pid = -1;
                break;
            }
            QThread::msleep(10);
        }
        if (m_pid > 0) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            m_pid = -1;
        }
    }
    m_events = {};
    closeAll();
}

void PtyTerminalProcess::closeAll()
{
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_exitNotifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_master = -1;
    m_pidfd = -1;
    m_pending.clear();
}

} // namespace tarvio
