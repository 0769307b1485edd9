#pragma once

#include <QString>
#include <functional>

namespace tarvio {

// Opens a file with the desktop's default program for its type.
class FileOpener {
public:
    virtual ~FileOpener() = default;
    // `done` runs later on the calling thread: false when nothing opened it.
    virtual void open(const QString& path, std::function<void(bool opened)> done) = 0;
};

} // namespace tarvio
