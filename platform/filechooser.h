#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

// The desktop's dialog for picking a file to open. The answer comes once,
// on the main thread: the chosen local path, or nullopt when the user
// cancelled or no local file came back.
class FileChooser {
public:
    struct Request {
        QString title;         // already translated
        QStringList mimeTypes; // offered first; other files stay allowed
    };
    virtual ~FileChooser() = default;
    virtual void chooseFile(const Request& request, std::function<void(std::optional<QString> path)> done) = 0;
};

} // namespace tarvio
