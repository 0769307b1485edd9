#pragma once

#include <functional>
#include <set>

namespace tarvio {

// The keyboard's volume, mute and brightness keys, taken from the desktop
// while the island shows its own indicators. Codes: 0 volume up, 1 volume
// down, 2 brightness up, 3 brightness down, 7 mute.
class MediaKeys {
public:
    enum Code { volumeUp = 0, volumeDown = 1, brightnessUp = 2, brightnessDown = 3, mute = 7 };

    virtual ~MediaKeys() = default;
    // Takes exactly `codes` (releasing the others) and answers the ones now
    // held; a code another client holds, or one the keyboard lacks, is not.
    virtual std::set<int> take(const std::set<int>& codes) = 0;
    // Each press and release of a held key; a held-down key repeats presses.
    virtual void setHandler(std::function<void(int code, bool pressed)> handler) = 0;
};

} // namespace tarvio
