#pragma once

#include "features/shelf/fileshelf.h"

namespace tarvio {

class Clock;
class IslandContext;

// The shelf as one part of the island: owns the shelf's items, keeps them
// in the content file and hands them to the views.
class ShelfModule {
public:
    ShelfModule(Clock& clock, IslandContext& island);

    FileShelf& shelf() { return m_shelf; }
    const FileShelf& shelf() const { return m_shelf; }

    // Sets the QML instance the island's shelf views read.
    void publish();

private:
    FileShelf m_shelf;
};

} // namespace tarvio
