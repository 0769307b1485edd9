#pragma once

// A location source whose access and answers a test drives by hand.
#include "platform/location.h"

namespace tarvio {

class FakeLocation final : public LocationSource {
public:
    Authorization status = Authorization::notDetermined;
    int authorizationRequests = 0, locationRequests = 0, settingsOpened = 0;

    Authorization authorization() const override { return status; }
    void requestAuthorization() override { ++authorizationRequests; }
    void requestLocation() override { ++locationRequests; }
    void openSettings() override { ++settingsOpened; }

    void changeAuthorization(Authorization s)
    {
        status = s;
        if (onAuthorizationChange)
            onAuthorizationChange();
    }
    void deliver(const std::vector<Coordinate>& places)
    {
        if (onLocations)
            onLocations(places);
    }
    void fail()
    {
        if (onFailure)
            onFailure();
    }
};

} // namespace tarvio
