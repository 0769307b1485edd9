#include "features/ai/usage/codexusagereader.h"

#include "platform/base/jsontext.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tarvio {
namespace {

using nlohmann::json;

constexpr std::size_t chunkBytes = 16384;
constexpr std::size_t maximumPending = 1'999'999;

double uptime()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string systemMessage(int error)
{
    return std::strerror(error);
}

class Child {
public:
    ~Child() { end(); }

    std::optional<int> start(const std::string& path, const std::string& folder)
    {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0)
            return errno;
        if (::pipe2(out, O_CLOEXEC) != 0) {
            const int e = errno;
            ::close(in[0]);
            ::close(in[1]);
            return e;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        // Nothing of ours beyond the three standard streams reaches the tool.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        std::string arg0 = path, arg1 = "app-server", arg2 = "--stdio";
        char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
        const int rc = ::posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        if (rc != 0) {
            m_pid = -1;
            ::close(in[1]);
            ::close(out[0]);
            return rc;
        }
        m_input = in[1];
        m_output = out[0];
        ::fcntl(m_output, F_SETFL, ::fcntl(m_output, F_GETFL) | O_NONBLOCK);
        return std::nullopt;
    }

    int output() const { return m_output; }

    // A tool that no longer reads is no failure of ours: what it wrote
    // before decides, as when it ends just after the write went through.
    std::optional<int> send(const json& message)
    {
        if (m_input < 0)
            return std::nullopt;
        const std::string line = message.dump() + "\n";
        std::size_t done = 0;
        while (done < line.size()) {
            const ssize_t n = ::write(m_input, line.data() + done, line.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                if (errno == EPIPE) {
                    ::close(m_input);
                    m_input = -1;
                    return std::nullopt;
                }
                return errno;
            }
            done += std::size_t(n);
        }
        return std::nullopt;
    }

    bool running()
    {
        if (m_pid <= 0)
            return false;
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid || (r < 0 && errno == ECHILD)) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    void end(double wait = 0.5)
    {
        if (m_input >= 0)
            ::close(m_input);
        m_input = -1;
        if (running()) {
            ::kill(m_pid, SIGTERM);
            const double start = uptime();
            while (running() && uptime() - start < wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (running()) {
                ::kill(m_pid, SIGKILL);
                int status = 0;
                while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
                }
                m_pid = -1;
            }
        }
        if (m_output >= 0)
            ::close(m_output);
        m_output = -1;
    }

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
};

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()))
        return pw->pw_dir;
    return {};
}

} // namespace

std::string CodexUsageError::description() const
{
    switch (kind) {
    case Kind::missingCLI:
        return "Install Codex CLI to read its account usage.";
    case Kind::unavailable:
        return "Codex account usage is unavailable. Sign in through Codex CLI and try again.";
    case Kind::timeout:
        return "Codex did not respond. Try again.";
    case Kind::cancelled:
    case Kind::system:
        return message;
    }
    return {};
}

std::vector<std::string> CodexUsageReader::standardCandidates()
{
    std::vector<std::string> out{"/usr/local/bin/codex", "/usr/bin/codex"};
    if (const std::string home = homeFolder(); !home.empty())
        out.push_back(home + "/.local/bin/codex");
    return out;
}

std::optional<std::string> CodexUsageReader::executable(const std::vector<std::string>& candidates)
{
    for (const auto& path : candidates) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
            continue;
        // A tool another user could replace is never run.
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) || (st.st_uid != ::getuid() && st.st_uid != 0))
            continue;
        return path;
    }
    return std::nullopt;
}

std::variant<CodexAccountUsage, CodexUsageError> CodexUsageReader::read(const Options& options)
{
    using Kind = CodexUsageError::Kind;
    // A tool that exits early must not kill us with SIGPIPE.
    static std::once_flag ignorePipe;
    std::call_once(ignorePipe, [] { std::signal(SIGPIPE, SIG_IGN); });

    const auto path = executable(options.candidates);
    if (!path)
        return CodexUsageError{Kind::missingCLI, {}};
    std::string folder = options.temporaryFolder;
    if (folder.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        folder = tmp && *tmp ? tmp : "/tmp";
    }
    Child child;
    if (const auto e = child.start(*path, folder))
        return CodexUsageError{Kind::system, systemMessage(*e)};
    struct Ending {
        Child& child;
        double wait;
        ~Ending() { child.end(wait); }
    } ending{child, options.shutdownWait};

    const json hello = {{"id", 1},
                        {"method", "initialize"},
                        {"params", {{"clientInfo", {{"name", "tarvio"}, {"title", "Quorvena"}, {"version", options.version}}}}}};
    if (const auto e = child.send(hello))
        return CodexUsageError{Kind::system, systemMessage(*e)};

    CodexAccountUsage usage;
    std::set<std::int64_t> answered;
    std::string pending;
    char scratch[chunkBytes] = {};
    const double deadline = uptime() + options.deadline;

    // nullopt: go on; otherwise the result of the call.
    auto handle = [&](const std::string& line) -> std::optional<std::variant<CodexAccountUsage, CodexUsageError>> {
        const auto parsed = jsontext::parse(line);
        if (!parsed || !parsed->is_object() || parsed->empty() || parsed->contains("method"))
            return std::nullopt;
        const auto id = parsed->find("id");
        if (id == parsed->end() || !id->is_number_integer())
            return std::nullopt;
        const auto n = id->get<std::int64_t>();
        if (n == 1) {
            if (parsed->contains("error"))
                return CodexUsageError{Kind::unavailable, {}};
            for (const json& m : {json{{"method", "initialized"}, {"params", json::object()}},
                                  json{{"id", 2}, {"method", "account/rateLimits/read"}},
                                  json{{"id", 3}, {"method", "account/usage/read"}}})
                if (const auto e = child.send(m))
                    return CodexUsageError{Kind::system, systemMessage(*e)};
            return std::nullopt;
        }
        if (n != 2 && n != 3)
            return std::nullopt;
        answered.insert(n);
        if (const auto result = parsed->find("result"); result != parsed->end() && result->is_object())
            n == 2 ? usage.readLimits(*result) : usage.readActivity(*result);
        if (answered.size() < 2)
            return std::nullopt;
        if (!usage.limitsAvailable && !usage.activityAvailable)
            return CodexUsageError{Kind::unavailable, {}};
        return usage;
    };

    while (deadline > uptime()) {
        if (options.cancelled && options.cancelled->load())
            return CodexUsageError{Kind::cancelled, "cancelled"};
        pollfd p{child.output(), POLLIN, 0};
        const int ready = ::poll(&p, 1, 100);
        if (ready <= 0) {
            if (!child.running())
                break;
            continue;
        }
        const ssize_t got = ::read(child.output(), scratch, sizeof scratch);
        if (got == 0)
            break;
        if (got < 0)
            continue;
        pending.append(scratch, std::size_t(got));
        if (pending.size() > maximumPending)
            return CodexUsageError{Kind::unavailable, {}};
        std::size_t newline;
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            if (auto done = handle(line))
                return *done;
        }
    }
    if (usage.limitsAvailable || usage.activityAvailable)
        return usage;
    return CodexUsageError{Kind::timeout, {}};
}

} // namespace tarvio
