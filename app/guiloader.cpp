#include "app/guiloader.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <string>
#include <unistd.h>

namespace tarvio {

namespace {

std::string executableFolder()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string path(buf, static_cast<size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

int runGui(int argc, char** argv)
{
    const std::string folder = executableFolder();
    // Build tree: beside the executable; installed: <prefix>/lib/tarvio.
    const std::string candidates[] = {folder + "/tarvio-gui.so", folder + "/../lib/tarvio/tarvio-gui.so"};
    std::string lastError = "the executable's folder is unknown";
    for (const auto& path : candidates) {
        if (folder.empty())
            break;
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            if (::access(path.c_str(), F_OK) == 0)
                lastError = ::dlerror();
            continue;
        }
        using Entry = int (*)(int, char**);
        auto entry = reinterpret_cast<Entry>(::dlsym(handle, "tarvio_gui_main"));
        if (!entry) {
            lastError = "the GUI module has no entry point";
            continue;
        }
        return entry(argc, argv);
    }
    ::fprintf(stderr, "tarvio: cannot load the GUI module: %s\n", lastError.c_str());
    return 1;
}

} // namespace tarvio
