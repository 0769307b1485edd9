#include "features/ai/statusline/internal/posixfiles.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvio::posixfiles {

namespace {

FileFailure failure(int code, std::string_view what, const std::string& path)
{
    FileFailure f;
    f.code = code;
    f.message = "Cannot " + std::string(what) + " " + path + ": " + std::strerror(code);
    return f;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool sameContents(const std::string& path, const Expected& expected, std::optional<FileFailure>& error)
{
    FileContents now;
    if (auto e = readRegularFile(path, expected.bytes.size(), now)) {
        error = std::move(e);
        return false;
    }
    if (now.exists != expected.existed)
        return false;
    return !now.exists || (!now.tooLarge && now.bytes == expected.bytes);
}

} // namespace

std::string parentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string joinPath(std::string_view folder, std::string_view relative)
{
    std::string out(folder);
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    if (out.empty() || out.back() != '/')
        out += '/';
    out += relative;
    return out;
}

std::optional<FileFailure> readRegularFile(const std::string& path, std::size_t limit, FileContents& out)
{
    out = FileContents {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return failure(errno, "read", path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return failure(e, "read", path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(S_ISDIR(st.st_mode) ? EISDIR : EINVAL, "read", path);
    }
    out.exists = true;
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        out.tooLarge = true;
        return std::nullopt;
    }
    // Read one byte past the limit, in case the file grew since fstat.
    std::string bytes(limit + 1, '\0');
    std::size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            ::close(fd);
            out.exists = false;
            return failure(e, "read", path);
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (have > limit) {
        out.tooLarge = true;
        return std::nullopt;
    }
    bytes.resize(have);
    out.bytes = std::move(bytes);
    return std::nullopt;
}

std::optional<FileFailure> ensureFolder(const std::string& path, mode_t mode)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return std::nullopt;
        return failure(ENOTDIR, "create the folder", path);
    }
    if (errno != ENOENT)
        return failure(errno, "create the folder", path);
    const std::string parent = parentFolder(path);
    if (parent != path) {
        if (auto e = ensureFolder(parent, 0777))
            return e;
    }
    if (::mkdir(path.c_str(), mode) != 0) {
        if (errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return std::nullopt;
        return failure(errno, "create the folder", path);
    }
    // mkdir applies the umask; a private folder must end up exactly private.
    if (mode != 0777 && ::chmod(path.c_str(), mode) != 0)
        return failure(errno, "set the permissions of", path);
    return std::nullopt;
}

std::string resolveLinks(const std::string& path)
{
    std::string current = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        if (n <= 0)
            return current;
        std::string next(target, static_cast<std::size_t>(n));
        current = next.front() == '/' ? next : joinPath(parentFolder(current), next);
    }
    return current;
}

std::optional<FileFailure> replaceFile(const std::string& path, std::string_view bytes, const ReplaceOptions& options)
{
    const std::string target = resolveLinks(path);
    const std::string folder = parentFolder(target);
    const std::string name = target.substr(target.find_last_of('/') + 1);
    std::string temp = joinPath(folder, "." + name + ".XXXXXX");
    // mkostemp opens with O_CREAT | O_EXCL and mode 0600, so nothing is ever
    // readable by others, even for a moment.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(errno, "write", target);
    auto fail = [&](int code) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(code, "write", target);
    };
    if (::fchmod(fd, 0600) != 0)
        return fail(errno);
    if (!writeAll(fd, bytes))
        return fail(errno);
    if (options.durable && ::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return failure(e, "write", target);
    }
    if (options.unchangedSince) {
        std::optional<FileFailure> error;
        if (!sameContents(target, *options.unchangedSince, error)) {
            ::unlink(temp.c_str());
            if (error)
                return error;
            FileFailure changed;
            changed.changed = true;
            changed.message = target + " changed while it was being replaced";
            return changed;
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int e = errno;
        ::unlink(temp.c_str());
        return failure(e, "write", target);
    }
    if (options.durable) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return std::nullopt;
}

std::optional<FileFailure> removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return failure(errno, "remove", path);
    return std::nullopt;
}

} // namespace tarvio::posixfiles
