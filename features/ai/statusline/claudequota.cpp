#include "features/ai/statusline/claudequota.h"

#include "features/ai/statusline/internal/posixfiles.h"
#include "features/ai/statusline/jsonnumber.h"
#include "platform/base/jsontext.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tarvio {

using nlohmann::json;

std::string_view describe(ClaudeQuotaError error)
{
    switch (error) {
    case ClaudeQuotaError::invalidInput:
        return "Claude quota data is unavailable.";
    case ClaudeQuotaError::unsupportedStatusLine:
        return "This Claude status line cannot be wrapped. Its settings were left unchanged.";
    case ClaudeQuotaError::settingsChanged:
        return "The Claude status line changed outside Quorvena. Disconnect and reconnect to preserve its new command.";
    case ClaudeQuotaError::executableUnavailable:
        return "Install Quorvena in Applications before connecting Claude Code.";
    case ClaudeQuotaError::settingsChangedDuringUpdate:
        return "Claude Code's settings changed while they were being updated. Nothing was changed; try again.";
    case ClaudeQuotaError::settingsTooLarge:
        return "Claude Code's settings file would grow past the size Quorvena can read back. Nothing was changed.";
    case ClaudeQuotaError::settingsTooDeep:
        return "Claude Code's settings file is nested too deeply to be read. Nothing was changed.";
    }
    return "Claude quota data is unavailable.";
}

ClaudeQuotaFailure ClaudeQuotaFailure::of(ClaudeQuotaError error)
{
    ClaudeQuotaFailure f;
    f.kind = Kind::quota;
    f.error = error;
    f.description = std::string(describe(error));
    return f;
}

ClaudeQuotaFailure ClaudeQuotaFailure::fileSystem(int systemError, std::string description)
{
    ClaudeQuotaFailure f;
    f.kind = Kind::fileSystem;
    f.systemError = systemError;
    f.description = std::move(description);
    return f;
}

ClaudeQuotaFailure ClaudeQuotaFailure::json(std::string description)
{
    ClaudeQuotaFailure f;
    f.kind = Kind::json;
    f.description = std::move(description);
    return f;
}

// --- snapshot -------------------------------------------------------------

QuotaResult<ClaudeQuotaSnapshot> ClaudeQuotaSnapshot::parse(std::string_view bytes, QuotaInstant now)
{
    if (bytes.size() > maximumInputBytes)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    // No exceptions on the hot path: a missing value marks a parse error.
    const auto parsed = jsontext::parse(bytes);
    if (!parsed || !(parsed->is_object() || parsed->is_array()))
        return ClaudeQuotaFailure::json("The status JSON is not valid JSON.");
    const json& root = *parsed;
    if (!root.is_object())
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);

    static const json empty = json::object();
    const json* limits = &empty;
    if (const auto it = root.find("rate_limits"); it != root.end() && it->is_object()) {
        bool allObjects = true;
        for (const auto& member : it->items())
            allObjects = allObjects && member.value().is_object();
        if (allObjects)
            limits = &*it;
    }

    ClaudeQuotaSnapshot snapshot;
    snapshot.observedAt = now;
    const double nowSeconds = secondsSince1970(now);
    for (const auto& bucket : buckets) {
        const auto it = limits->find(std::string(bucket.kind));
        if (it == limits->end())
            continue;
        const auto used = it->find("used_percentage");
        if (used == it->end() || !used->is_number())
            continue;
        const double percent = used->get<double>();
        if (!std::isfinite(percent) || percent < 0 || percent > 100)
            continue;
        const auto resets = it->find("resets_at");
        const auto reset = nonnegativeWhole(resets == it->end() ? nullptr : &*resets);
        if (!reset)
            continue;
        const double resetSeconds = static_cast<double>(*reset);
        if (!(resetSeconds > nowSeconds) || resetSeconds - nowSeconds > maximumResetAheadSeconds)
            continue;
        snapshot.windows.push_back(AIQuotaWindow {provider, bucketName, std::string(bucket.kind), percent, bucket.minutes,
            quotaInstant(resetSeconds)});
    }
    return snapshot;
}

std::vector<AIQuotaWindow> ClaudeQuotaSnapshot::availableWindows(QuotaInstant t) const
{
    const double at = secondsSince1970(t);
    const double observed = secondsSince1970(observedAt);
    if (observed > at + aheadToleranceSeconds || at - observed > freshForSeconds)
        return {};
    std::vector<AIQuotaWindow> out;
    for (const auto& w : windows) {
        if (secondsSince1970(w.resetsAt) > at)
            out.push_back(w);
    }
    return out;
}

void to_json(json& j, const ClaudeQuotaSnapshot& s)
{
    j = json {{"observedAt", secondsSince1970(s.observedAt)}, {"windows", s.windows}};
}

void from_json(const json& j, ClaudeQuotaSnapshot& s)
{
    if (!j.is_object())
        throw json::type_error::create(302, "the quota file must hold an object", &j);
    const auto& observed = j.at("observedAt");
    if (!observed.is_number())
        throw json::type_error::create(302, "\"observedAt\" must be a number", &j);
    const auto& windows = j.at("windows");
    if (!windows.is_array())
        throw json::type_error::create(302, "\"windows\" must be an array", &j);
    ClaudeQuotaSnapshot out;
    out.observedAt = quotaInstant(observed.get<double>());
    out.windows = windows.get<std::vector<AIQuotaWindow>>();
    s = std::move(out);
}

// --- locations --------------------------------------------------------------

ClaudeQuotaConnection ClaudeQuotaConnection::forHome(std::string_view home, std::string executable)
{
    using posixfiles::joinPath;
    return ClaudeQuotaConnection {joinPath(home, ".claude/settings.json"), joinPath(home, ".local/share/Tarvio/AIQuota"),
        std::move(executable)};
}

ClaudeQuotaConnection ClaudeQuotaConnection::standard()
{
    std::string home;
    if (const char* env = std::getenv("HOME"); env && env[0] == '/')
        home = env;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    else
        home = "/";
    std::string executable;
    char buf[PATH_MAX];
    if (const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1); n > 0)
        executable.assign(buf, static_cast<std::size_t>(n));
    return forHome(home, std::move(executable));
}

std::string ClaudeQuotaConnection::snapshotPath() const
{
    return posixfiles::joinPath(directory, "claude.json");
}

std::string ClaudeQuotaConnection::backupPath() const
{
    return posixfiles::joinPath(directory, "claude-statusline-backup.json");
}

// --- the quota file ---------------------------------------------------------

QuotaStatus ClaudeQuotaConnection::write(const ClaudeQuotaSnapshot& snapshot) const
{
    if (auto e = posixfiles::ensureFolder(directory, 0700))
        return ClaudeQuotaFailure::fileSystem(e->code, e->message);
    std::string bytes;
    try {
        bytes = json(snapshot).dump();
    } catch (const json::exception& e) {
        return ClaudeQuotaFailure::json(e.what());
    }
    // Replaced on every redraw and trusted only for minutes: atomic, but not
    // worth an fsync on that path.
    posixfiles::ReplaceOptions options;
    options.durable = false;
    if (auto e = posixfiles::replaceFile(snapshotPath(), bytes, options))
        return ClaudeQuotaFailure::fileSystem(e->code, e->message);
    return std::nullopt;
}

QuotaResult<std::optional<ClaudeQuotaSnapshot>> ClaudeQuotaConnection::read() const
{
    posixfiles::FileContents file;
    if (auto e = posixfiles::readRegularFile(snapshotPath(), maximumSnapshotBytes, file)) {
        // Something that is not a regular file has no usable size.
        if (e->code == EINVAL)
            return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
        return ClaudeQuotaFailure::fileSystem(e->code, e->message);
    }
    if (!file.exists)
        return std::optional<ClaudeQuotaSnapshot> {};
    if (file.tooLarge)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);

    ClaudeQuotaSnapshot snapshot;
    std::string error;
    const auto parsed = jsontext::parse(file.bytes, &error);
    if (!parsed)
        return ClaudeQuotaFailure::json("The Claude quota file could not be decoded: " + error);
    try {
        snapshot = parsed->get<ClaudeQuotaSnapshot>();
    } catch (const json::exception& e) {
        return ClaudeQuotaFailure::json(std::string("The Claude quota file could not be decoded: ") + e.what());
    }
    if (snapshot.windows.size() > ClaudeQuotaSnapshot::buckets.size())
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    for (const auto& w : snapshot.windows) {
        bool known = false;
        for (const auto& b : ClaudeQuotaSnapshot::buckets)
            known = known || (w.kind == b.kind && w.minutes == b.minutes);
        if (w.provider != ClaudeQuotaSnapshot::provider || w.bucket != ClaudeQuotaSnapshot::bucketName || !known
            || !std::isfinite(w.usedPercent) || w.usedPercent < 0 || w.usedPercent > 100)
            return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    }
    return std::optional<ClaudeQuotaSnapshot>(std::move(snapshot));
}

// --- installed commands -----------------------------------------------------

std::string shellQuoted(std::string_view text)
{
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'')
            out += "'\"'\"'";
        else
            out += c;
    }
    out += '\'';
    return out;
}

std::string ClaudeQuotaConnection::ownCommand() const
{
    return shellQuoted(executable) + " --claude-statusline";
}

std::string ClaudeQuotaConnection::wrappedCommand(std::string_view previousCommand) const
{
    return shellQuoted(executable) + " --claude-statusline-passthrough | ( " + std::string(previousCommand) + "\n)";
}

} // namespace tarvio
