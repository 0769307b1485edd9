#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// Small POSIX file helpers for the status-line library, which cannot use the
// Qt-based private-file helpers of the platform layer.
namespace tarvio::posixfiles {

struct FileFailure {
    int code = 0;          // errno; 0 when `changed` is set
    bool changed = false;  // the file changed between reading and replacing
    std::string message;   // "Cannot <what> <path>: <reason>"
};

struct FileContents {
    bool exists = false;
    bool tooLarge = false; // larger than the limit; `bytes` is then empty
    std::string bytes;
};

// Reads a regular file of at most `limit` bytes, following symbolic links.
// A missing file is no failure (`exists` false); a file over the limit is not
// read at all. Never blocks on a FIFO.
std::optional<FileFailure> readRegularFile(const std::string& path, std::size_t limit, FileContents& out);

// Creates `path` and its missing parents. Parents get the default mode, the
// last folder `mode` regardless of the umask; an existing folder is used as
// it is.
std::optional<FileFailure> ensureFolder(const std::string& path, mode_t mode);

// What the file must still hold just before it is replaced.
struct Expected {
    bool existed = false;
    std::string bytes;
};

struct ReplaceOptions {
    bool durable = true;                    // fsync the data and the folder
    std::optional<Expected> unchangedSince; // refuse when the file changed
};

// Replaces `path` atomically with `bytes`: a temporary file is created with
// mode 0600 beside the target, filled and renamed over it. When `path` is a
// symbolic link, the file it points to is replaced and the link kept.
std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes, const ReplaceOptions& options);

// Removes a file; one that is already gone is no failure.
std::optional<FileFailure> removeFile(const std::string& path);

// The file a chain of symbolic links ends at (possibly not existing yet).
std::string resolveLinks(const std::string& path);

std::string parentFolder(const std::string& path);
std::string joinPath(std::string_view folder, std::string_view relative);

} // namespace tarvio::posixfiles
