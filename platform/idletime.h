#pragma once

#include <functional>
#include <optional>

namespace tarvio {

class IdleTime {
public:
    virtual ~IdleTime() = default;
    // Seconds since the last keyboard or pointer input; nullopt when unknown.
    virtual void read(std::function<void(std::optional<double>)> done) = 0;
};

} // namespace tarvio
