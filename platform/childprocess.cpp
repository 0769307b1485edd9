#include "platform/childprocess.h"

#include <QProcess>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarvio {

void markDescriptorsCloseOnExec()
{
    // Marked rather than closed: QProcess reports a failed exec through a
    // close-on-exec pipe of its own, which must stay open until then.
    if (::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    rlimit limit{};
    const long last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                          ? long(limit.rlim_cur)
                          : 65536;
    for (int fd = 3; fd < last; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

bool startDetachedProcess(const QString& program, const QStringList& arguments)
{
    // Everything the children need is made before fork: after it, only
    // async-signal-safe calls.
    std::vector<std::string> strings{QFile::encodeName(program).toStdString()};
    for (const QString& a : arguments)
        strings.push_back(a.toLocal8Bit().toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    int report[2]; // the grandchild's exec error, or EOF on success
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::setsid();
        // The grandchild is adopted by init when the child leaves: no zombie.
        if (::fork() != 0)
            ::_exit(0);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        for (int fd = 0; fd < 3 && null >= 0; ++fd)
            ::dup2(null, fd);
        markDescriptorsCloseOnExec();
        ::execv(argv[0], argv.data());
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return n == 0;
}

void keepOnlyStandardStreams(QProcess& process)
{
    process.setChildProcessModifier(markDescriptorsCloseOnExec);
}

} // namespace tarvio
