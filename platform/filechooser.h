#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tarvio {

// The desktop's dialog for picking a file to open or a place to save one.
// The answer comes once, on the main thread: the chosen local path, or
// nullopt when the user cancelled or no local file came back.
class FileChooser {
public:
    struct Request {
        QString title;         // already translated
        QStringList mimeTypes; // offered first; other files stay allowed
        QString startFolder;   // where the dialog opens; empty: its own choice
    };
    virtual ~FileChooser() = default;
    virtual void chooseFile(const Request& request, std::function<void(std::optional<QString> path)> done) = 0;
    // Several files at once; an empty list when cancelled. A chooser that
    // offers one file at a time answers with that one.
    virtual void chooseFiles(const Request& request, std::function<void(QStringList paths)> done)
    {
        chooseFile(request, [done = std::move(done)](std::optional<QString> path) {
            done(path ? QStringList{*path} : QStringList());
        });
    }
    // Where to save a file, proposing `proposedName` in the start folder.
    // The caller writes the file; the dialog only names it.
    virtual void chooseSavePath(const Request& request, const QString& proposedName,
                                std::function<void(std::optional<QString> path)> done) = 0;
};

} // namespace tarvio
