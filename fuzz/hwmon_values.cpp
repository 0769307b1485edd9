// hwmon chips: the input, split at NUL bytes, fills a chip's name, labels
// and value files; the sensors then read every key through the driver.
#include "features/info/hardwaresensors.h"
#include "fuzz/fuzzsupport.h"
#include "platform/linux/hwmonsmcdriver.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tarvio;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    (void)hwmonValue(QByteArray(bytes.data(), qsizetype(bytes.size())));
    const auto folder = fuzz::scratch() / "hwmon";
    std::filesystem::remove_all(folder);
    static const char* const files[] = {"hwmon0/name",        "hwmon0/temp1_label", "hwmon0/temp1_input",
                                        "hwmon0/temp2_label", "hwmon0/temp2_input", "hwmon0/fan1_input",
                                        "hwmon1/name",        "hwmon1/temp1_input", "hwmon1/fan3_input"};
    std::size_t start = 0;
    for (const char* file : files) {
        if (start > bytes.size())
            break;
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        fuzz::writeFile(folder / file, bytes.substr(start, end - start));
        start = end + 1;
    }
    HwmonSMCDriver driver(QString::fromStdString(folder.string()));
    HardwareSensors sensors(&driver);
    if (const auto t = sensors.temperature(); t && !(*t > 5 && *t < 130))
        std::abort();
    const auto fans = sensors.fans();
    if (fans.size() > 8)
        std::abort();
    for (double f : fans)
        if (!std::isfinite(f) || f < 0)
            std::abort();
    return 0;
}
