#pragma once

#include <QString>
#include <functional>

namespace tarvio {

// Mounted removable volumes and disk images: notices of mount points
// appearing and going, and ejecting one.
class Volumes {
public:
    virtual ~Volumes() = default;
    // Both run on the calling thread with a mount point's path. Mount points
    // present when watching starts are not announced.
    virtual void watch(std::function<void(const QString&)> mounted, std::function<void(const QString&)> unmounted) = 0;
    virtual void unwatch() = 0;
    // Unmounts the volume at `mountPoint`, then detaches its loop device or
    // ejects its drive. `done` runs later on the calling thread.
    virtual void eject(const QString& mountPoint, std::function<void(bool ejected)> done) = 0;
};

} // namespace tarvio
