// A process's /proc entries: stat, cgroup and the executable's link.
#include "platform/linux/procprocesses.h"

#include "fuzz/fuzzsupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    procfs::startTicks(bytes);
    if (const auto id = procfs::flatpakID(bytes); id && (id->isEmpty() || id->contains(QLatin1Char('/'))))
        std::abort();
    if (const auto name = procfs::executableName(bytes); name && (name->isEmpty() || name->contains(QLatin1Char('/'))))
        std::abort();
    // The same bytes as a whole /proc entry of one process.
    const auto root = fuzz::scratch() / "proc";
    std::filesystem::remove_all(root);
    const std::string text(bytes.constData(), std::size_t(bytes.size()));
    fuzz::writeFile(root / "123" / "stat", text);
    fuzz::writeFile(root / "123" / "cgroup", text);
    std::filesystem::create_symlink("/app/bin/program", root / "123" / "exe"); // sandboxed: the cgroup is read
    ProcProcesses processes({}, QString::fromStdString(root.string()));
    for (const RunningProcess& p : processes.list())
        if (p.pid != 123 || p.identity.isEmpty())
            std::abort();
    return 0;
}
