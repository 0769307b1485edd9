#include "features/apps/childcommand.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tarvio {
namespace {

constexpr std::size_t chunkBytes = 16384;

double uptime()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class Process {
public:
    ~Process()
    {
        end(0.5);
        for (int& fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }

    // Returns 0 or the errno of the failed start.
    int start(const ChildCommand& c)
    {
        int out[2] = {-1, -1}, err[2] = {-1, -1};
        if (c.captureOutput && ::pipe2(out, O_CLOEXEC) != 0)
            return errno;
        if (c.captureError && ::pipe2(err, O_CLOEXEC) != 0) {
            const int e = errno;
            closeBoth(out);
            return e;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        if (c.captureOutput)
            posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (c.captureError)
            posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // Its own process group, so an end reaches what it started too.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);

        std::vector<std::string> args{c.executable};
        args.insert(args.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        std::map<std::string, std::string> merged;
        std::vector<std::string> order;
        for (char** e = environ; e && *e; ++e) {
            const std::string entry = *e;
            const auto eq = entry.find('=');
            const std::string key = entry.substr(0, eq);
            if (!merged.count(key))
                order.push_back(key);
            merged[key] = eq == std::string::npos ? std::string() : entry.substr(eq + 1);
        }
        for (const auto& [key, value] : c.environment) {
            if (!merged.count(key))
                order.push_back(key);
            merged[key] = value;
        }
        std::vector<std::string> envStrings;
        for (const std::string& key : order)
            envStrings.push_back(key + "=" + merged[key]);
        std::vector<char*> envp;
        for (std::string& e : envStrings)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        const int rc = ::posix_spawn(&m_pid, c.executable.c_str(), &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (out[1] >= 0)
            ::close(out[1]);
        if (err[1] >= 0)
            ::close(err[1]);
        if (rc != 0) {
            m_pid = -1;
            if (out[0] >= 0)
                ::close(out[0]);
            if (err[0] >= 0)
                ::close(err[0]);
            return rc;
        }
        m_group = m_pid;
        m_fds[0] = out[0];
        m_fds[1] = err[0];
        for (int fd : m_fds)
            if (fd >= 0)
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        return 0;
    }

    int fd(int index) const { return m_fds[index]; }
    void closeStream(int index)
    {
        if (m_fds[index] >= 0)
            ::close(m_fds[index]);
        m_fds[index] = -1;
    }

    bool running()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_status = status;
            m_pid = -1;
            return false;
        }
        if (r < 0 && errno == ECHILD) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    int exitStatus() const
    {
        if (WIFEXITED(m_status))
            return WEXITSTATUS(m_status);
        return 128 + (WIFSIGNALED(m_status) ? WTERMSIG(m_status) : 0);
    }

    void end(double grace)
    {
        if (!running()) {
            // What it left behind holding our pipes goes with it.
            if (m_group > 0)
                ::kill(-m_group, SIGTERM);
            m_group = -1;
            return;
        }
        const pid_t pid = m_pid;
        ::kill(-pid, SIGTERM);
        ::kill(pid, SIGTERM);
        const double start = uptime();
        while (running() && uptime() - start < grace)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (running()) {
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            m_status = status;
            m_pid = -1;
        }
        m_group = -1;
    }

    // Ended normally: nothing left to signal.
    void forgetGroup() { m_group = -1; }

private:
    static void closeBoth(int fds[2])
    {
        for (int i = 0; i < 2; ++i)
            if (fds[i] >= 0)
                ::close(fds[i]);
    }

    pid_t m_pid = -1;
    pid_t m_group = -1;
    int m_status = 0;
    int m_fds[2] = {-1, -1};
};

} // namespace

bool isExecutableFile(const std::string& path)
{
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

ChildOutcome runChildCommand(const ChildCommand& c, const std::atomic<bool>* cancelled)
{
    ChildOutcome outcome;
    if (!isExecutableFile(c.executable)) {
        outcome.kind = ChildOutcome::Kind::unavailable;
        return outcome;
    }
    const auto isCancelled = [cancelled] { return cancelled && cancelled->load(); };
    if (isCancelled()) {
        outcome.kind = ChildOutcome::Kind::cancelled;
        return outcome;
    }
    Process process;
    if (const int e = process.start(c); e != 0) {
        outcome.kind = ChildOutcome::Kind::launchFailed;
        outcome.launchError = e;
        return outcome;
    }
    std::string* sinks[2] = {&outcome.output, &outcome.error};
    const std::optional<std::size_t> caps[2] = {c.outputCap, c.errorCap};
    bool finished[2] = {process.fd(0) < 0, process.fd(1) < 0};
    std::vector<char> buffer(chunkBytes);
    const double deadline = uptime() + c.timeout;

    const auto fail = [&](ChildOutcome::Kind kind) {
        process.end(c.grace);
        outcome.kind = kind;
        return outcome;
    };
    for (;;) {
        if (finished[0] && finished[1] && !process.running()) {
            outcome.kind = ChildOutcome::Kind::exited;
            outcome.status = process.exitStatus();
            process.forgetGroup();
            return outcome;
        }
        if (isCancelled())
            return fail(ChildOutcome::Kind::cancelled);
        if (deadline <= uptime())
            return fail(ChildOutcome::Kind::timeout);
        pollfd fds[2];
        for (int i = 0; i < 2; ++i)
            fds[i] = {finished[i] ? -1 : process.fd(i), POLLIN, 0};
        ::poll(fds, 2, 100);
        for (int i = 0; i < 2; ++i) {
            if (finished[i])
                continue;
            for (;;) {
                const ssize_t n = ::read(process.fd(i), buffer.data(), buffer.size());
                if (n > 0) {
                    sinks[i]->append(buffer.data(), std::size_t(n));
                    if (caps[i] && sinks[i]->size() > *caps[i])
                        return fail(ChildOutcome::Kind::outputLimit);
                    continue;
                }
                if (n == 0) {
                    finished[i] = true;
                    process.closeStream(i);
                } else if (errno == EINTR) {
                    continue;
                }
                break;
            }
        }
    }
}

ChildStarter backgroundChildStarter()
{
    return [](ChildCommand command, std::shared_ptr<std::atomic<bool>> cancel, std::function<void(ChildOutcome)> done) {
        QObject* home = QCoreApplication::instance();
        QThreadPool::globalInstance()->start([command = std::move(command), cancel, done = std::move(done), home] {
            auto outcome = std::make_shared<ChildOutcome>(runChildCommand(command, cancel.get()));
            QMetaObject::invokeMethod(home, [done, outcome] { done(std::move(*outcome)); }, Qt::QueuedConnection);
        });
    };
}

} // namespace tarvio
