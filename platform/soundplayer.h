#pragma once

#include <QString>
#include <cstdint>

namespace tarvio {

// Short alert sounds. A play returns a handle for stop(); 0 means nothing
// plays (unknown name, unreadable file, no sound device).
class SoundPlayer {
public:
    using SoundId = std::uint64_t;
    virtual ~SoundPlayer() = default;
    // One of the named system sounds ("Basso" … "Tink").
    virtual SoundId playNamed(const QString& name) = 0;
    // An audio file; which files may be played is the caller's decision.
    virtual SoundId playFile(const QString& path) = 0;
    virtual void stop(SoundId id) = 0;
};

} // namespace tarvio
