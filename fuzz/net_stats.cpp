// /sys/class/net: the input is split at NUL bytes into an interface's flags,
// received and sent counts, for up to four interfaces.
#include "fuzz/fuzzsupport.h"
#include "platform/linux/procmachineload.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const auto folder = fuzz::scratch() / "net";
    std::filesystem::remove_all(folder);
    std::size_t start = 0;
    for (int field = 0; field < 12 && start <= bytes.size(); ++field) {
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        const auto dir = folder / ("if" + std::to_string(field / 3));
        static const char* const names[] = {"flags", "statistics/rx_bytes", "statistics/tx_bytes"};
        fuzz::writeFile(dir / names[field % 3], bytes.substr(start, end - start));
        start = end + 1;
    }
    (void)networkBytesIn(QString::fromStdString(folder.string()));
    return 0;
}
