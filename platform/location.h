#pragma once

#include <functional>
#include <vector>

namespace tarvio {

struct Coordinate {
    double latitude = 0, longitude = 0;
    bool operator==(const Coordinate&) const = default;
};

// The machine's position, one fix at a time, at about three kilometres.
// Main thread; the callbacks run later, never inside the call that caused
// them.
class LocationSource {
public:
    enum class Authorization { notDetermined, restricted, denied, authorized };

    virtual ~LocationSource() = default;
    virtual Authorization authorization() const = 0;
    // Asks for access the way the desktop does; the answer comes as an
    // authorization change.
    virtual void requestAuthorization() = 0;
    // One position: onLocations or onFailure follows.
    virtual void requestLocation() = 0;
    // Opens the desktop's location settings and forgets a refusal, so the
    // next request asks again.
    virtual void openSettings() = 0;

    std::function<void()> onAuthorizationChange;
    std::function<void(const std::vector<Coordinate>&)> onLocations;
    std::function<void()> onFailure;
};

} // namespace tarvio
