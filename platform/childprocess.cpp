#include "platform/childprocess.h"

#include <QProcess>

#include <fcntl.h>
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

void keepOnlyStandardStreams(QProcess& process)
{
    process.setChildProcessModifier(markDescriptorsCloseOnExec);
}

} // namespace tarvio
