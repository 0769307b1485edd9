#pragma once

#include <functional>
#include <optional>

namespace tarvio {

// One reading of the internal battery.
struct BatteryReading {
    int percent = 0; // 0…100
    bool externalPower = false;
    bool charging = false;
    std::optional<int> remainingMinutes; // time to empty; none on external power or without an estimate
    bool operator==(const BatteryReading&) const = default;
};

class PowerSource {
public:
    virtual ~PowerSource() = default;
    // nullopt: no battery, or no answer in time.
    virtual void read(std::function<void(std::optional<BatteryReading>)> done) = 0;
    // Called on the main thread after the system reports a power change.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
    // True while every change reaches the change handler, so a periodic
    // read finds nothing new.
    virtual bool reportsChanges() const { return false; }
};

} // namespace tarvio
