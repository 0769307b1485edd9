#pragma once

#include "model/inflight.h"
#include "platform/clock.h"
#include "platform/powersource.h"

#include <functional>
#include <memory>
#include <optional>

namespace tarvio {

// The colour of the screen-edge glow a battery alert may show.
struct BatteryScreenGlowPolicy {
    enum class Tone { green, red };
};

// One reading of the internal battery; the platform's reading is the record.
using BatteryStatus = BatteryReading;

// Takes battery readings one at a time: a request while one runs only marks
// that exactly one more reading follows. Each result goes to `apply` on the
// main thread; no battery (or no answer in time) gives nullopt.
class BatteryReader {
public:
    BatteryReader(Clock& clock, std::function<PowerSource*()> source,
                  std::function<void(std::optional<BatteryStatus>)> apply);
    ~BatteryReader();

    void updateBattery();
    // The periodic read: a source that reports its changes is read only on
    // the slow pass, in case a report went unheard.
    void poll(bool slowPass);
    // Every change the system reports asks for a reading.
    void observe(PowerSource* source);

    bool readInFlight() const { return m_read.busy(); }
    bool refreshPending() const { return m_refreshPending; }

private:
    Clock& m_clock;
    std::function<PowerSource*()> m_source;
    std::function<void(std::optional<BatteryStatus>)> m_apply;
    InFlight m_read;
    bool m_refreshPending = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
