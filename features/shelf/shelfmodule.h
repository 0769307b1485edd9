#pragma once

#include "features/shelf/fileshelf.h"

#include <memory>

namespace tarvio {

class Clock;
class FileChooser;
class FileManager;
class IslandContext;
class ShelfViewModel;

// The shelf as one part of the island: owns the shelf's items, keeps them
// in the content file and hands them to its views.
class ShelfModule {
public:
    // Platform services; either may be null, its button then does nothing.
    struct Platform {
        FileChooser* fileChooser = nullptr;
        // Reveals shelf files.
        FileManager* fileManager = nullptr;
    };

    ShelfModule(Clock& clock, IslandContext& island);
    ShelfModule(Clock& clock, IslandContext& island, Platform platform);
    ~ShelfModule();

    FileShelf& shelf() { return m_shelf; }
    const FileShelf& shelf() const { return m_shelf; }
    // The card's and the tab's view-model.
    ShelfViewModel& view() { return *m_view; }

    // Sets the QML instances the shelf's views read.
    void publish();

private:
    FileShelf m_shelf;
    std::unique_ptr<ShelfViewModel> m_view;
};

} // namespace tarvio
