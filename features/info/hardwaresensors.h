#pragma once

#include "platform/smcdriver.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace tarvio {

// Processor temperature and fan speeds read by key from the sensor
// controller, and the graphics load. Every reading may be absent. Not for
// concurrent use: its owner calls it from one thread.
class HardwareSensors {
public:
    // Null: no controller, every key reads as nothing.
    explicit HardwareSensors(SMCDriver* driver);

    // One key's value by its data type; none when the key is not four bytes,
    // unknown, of another type, or not finite.
    std::optional<double> read(const QString& key);
    // Degrees Celsius: the package sensor when it is plausible, else the
    // mean of the plausible core sensors.
    std::optional<double> temperature();
    // Revolutions per minute, in fan order, at most 8.
    std::vector<double> fans();
    // The busiest graphics device as a fraction 0 to 1, from each device's
    // percent (none: not a number).
    static std::optional<double> gpuUsage(const std::vector<std::optional<double>>& percents);

    // The value bytes of a key decoded by its type.
    static std::optional<double> decodeValue(std::uint32_t dataType, const std::array<std::uint8_t, 32>& bytes);

private:
    SMCDriver* m_driver;
    std::map<QString, SMCKeyData::KeyInfo> m_info;
};

} // namespace tarvio
