#include "features/ai/statusline/statuslinecommand.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <poll.h>
#include <unistd.h>

namespace tarvio {

StatusLineMode statusLineMode(int argc, const char* const* argv)
{
    bool own = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--claude-statusline-passthrough") == 0)
            return StatusLineMode::passthrough;
        own = own || std::strcmp(argv[i], "--claude-statusline") == 0;
    }
    return own ? StatusLineMode::own : StatusLineMode::none;
}

namespace {

const char* userNumericLocale()
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char* v = std::getenv(name); v && *v)
            return v;
    }
    return "C";
}

bool isPlainCLocale(const char* name)
{
    return std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0 || std::strncmp(name, "C.", 2) == 0;
}

// Writes everything, waiting while a non-blocking descriptor is full.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd p {fd, POLLOUT, 0};
                if (::poll(&p, 1, -1) < 0 && errno != EINTR)
                    return false;
                continue;
            }
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string formatUsedPercent(double percent, const char* localeName)
{
    const char* name = localeName ? localeName : userNumericLocale();
    char buf[64];
    // printf rounds the exact binary value with ties to even; the I flag
    // takes the locale's own digits.
    if (isPlainCLocale(name)) {
        std::snprintf(buf, sizeof buf, "%.0f", percent);
        return buf;
    }
    locale_t loc = ::newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
    if (!loc) {
        std::snprintf(buf, sizeof buf, "%.0f", percent);
        return buf;
    }
    const locale_t previous = ::uselocale(loc);
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-invalid-specifier" // glibc's I flag: the locale's digits
#endif
    std::snprintf(buf, sizeof buf, "%'I.0f", percent);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    ::uselocale(previous);
    ::freelocale(loc);
    return buf;
}

std::string statusLineText(const ClaudeQuotaSnapshot& snapshot, const char* localeName)
{
    if (snapshot.windows.empty())
        return "Claude \u00B7 Quorvena";
    return "Claude \u00B7 " + formatUsedPercent(snapshot.windows.front().usedPercent, localeName) + "% used";
}

void ClaudeQuotaConnection::runStatusLine(bool passthrough, const ClaudeQuotaConnection& connection, int inputFd, int outputFd)
{
    constexpr std::size_t chunkSize = 8192;
    std::string buffer;
    buffer.reserve(16384);
    bool tooLarge = false;
    char chunk[chunkSize];
    for (;;) {
        const ssize_t n = ::read(inputFd, chunk, chunkSize);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd p {inputFd, POLLIN, 0};
                ::poll(&p, 1, -1);
                continue;
            }
            // An input cut short is not the status JSON: keep nothing.
            return;
        }
        if (n == 0)
            break;
        const auto size = static_cast<std::size_t>(n);
        if (passthrough)
            writeAll(outputFd, chunk, size); // a closed reader must not stop the copy
        if (buffer.size() + size > ClaudeQuotaSnapshot::maximumInputBytes)
            tooLarge = true;
        if (!tooLarge)
            buffer.append(chunk, size);
    }
    if (tooLarge)
        return;
    const auto snapshot = ClaudeQuotaSnapshot::parse(buffer, quotaNow());
    if (!snapshot)
        return;
    connection.write(snapshot.value());
    if (passthrough)
        return;
    const std::string line = statusLineText(snapshot.value()) + "\n";
    writeAll(outputFd, line.data(), line.size());
}

} // namespace tarvio
