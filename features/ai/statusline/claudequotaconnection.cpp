// Installing and removing this program as Claude Code's status-line command.
#include "features/ai/statusline/claudequota.h"

#include "features/ai/statusline/internal/base64.h"
#include "features/ai/statusline/internal/posixfiles.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

using nlohmann::json;

namespace {

// Generous: a backup holds at most one settings entry, itself capped.
constexpr std::size_t maximumBackupBytes = 4 * 1024 * 1024;

struct Settings {
    json object;
    posixfiles::Expected onDisk; // what was read, to notice a change before replacing
};

QuotaStatus fileFailure(const posixfiles::FileFailure& e)
{
    if (e.changed)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsChangedDuringUpdate);
    return ClaudeQuotaFailure::fileSystem(e.code, e.message);
}

QuotaResult<Settings> readSettings(const ClaudeQuotaConnection& c)
{
    posixfiles::FileContents file;
    if (auto e = posixfiles::readRegularFile(c.settingsPath, ClaudeQuotaConnection::maximumSettingsBytes, file))
        return *fileFailure(*e);
    Settings s;
    s.onDisk.existed = file.exists;
    if (!file.exists) {
        s.object = json::object();
        return s;
    }
    if (file.tooLarge)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    try {
        s.object = json::parse(file.bytes);
    } catch (const json::exception& e) {
        return ClaudeQuotaFailure::json("Claude Code's settings file is not valid JSON: " + std::string(e.what()));
    }
    if (!s.object.is_object())
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    s.onDisk.bytes = std::move(file.bytes);
    return s;
}

// Unreadable or undecodable counts as absent.
std::optional<ClaudeQuotaConnection::Backup> readBackup(const ClaudeQuotaConnection& c)
{
    posixfiles::FileContents file;
    if (posixfiles::readRegularFile(c.backupPath(), maximumBackupBytes, file) || !file.exists || file.tooLarge)
        return std::nullopt;
    const json j = json::parse(file.bytes, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object())
        return std::nullopt;
    const auto command = j.find("installedCommand");
    if (command == j.end() || !command->is_string())
        return std::nullopt;
    ClaudeQuotaConnection::Backup backup;
    backup.installedCommand = command->get<std::string>();
    if (const auto original = j.find("original"); original != j.end() && !original->is_null()) {
        if (!original->is_string())
            return std::nullopt;
        backup.original = base64::decode(original->get_ref<const std::string&>());
        if (!backup.original)
            return std::nullopt;
    }
    return backup;
}

// Blank after trimming white space and line breaks, Unicode spaces included.
bool isBlank(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0 && i + 1 < text.size())
            cp = char32_t(c & 0x1F) << 6 | (text[i + 1] & 0x3F), len = 2;
        else if ((c & 0xF0) == 0xE0 && i + 2 < text.size())
            cp = char32_t(c & 0x0F) << 12 | char32_t(text[i + 1] & 0x3F) << 6 | (text[i + 2] & 0x3F), len = 3;
        else
            return false;
        const bool space = (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680
            || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F
            || cp == 0x3000;
        if (!space)
            return false;
        i += len;
    }
    return true;
}

bool isExecutableFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

const json* statusLineOf(const json& settings)
{
    const auto it = settings.find("statusLine");
    return it == settings.end() ? nullptr : &*it;
}

QuotaResult<std::string> settingsText(const json& settings)
{
    try {
        return settings.dump(2) + "\n";
    } catch (const json::exception& e) {
        return ClaudeQuotaFailure::json(e.what());
    }
}

QuotaStatus replaceSettings(const ClaudeQuotaConnection& c, const Settings& settings)
{
    const auto text = settingsText(settings.object);
    if (!text)
        return text.failure();
    posixfiles::ReplaceOptions options;
    options.unchangedSince = settings.onDisk;
    if (auto e = posixfiles::replaceFile(c.settingsPath, text.value(), options))
        return fileFailure(*e);
    return std::nullopt;
}

} // namespace

bool ClaudeQuotaConnection::isConnected() const
{
    const auto backup = readBackup(*this);
    if (!backup)
        return false;
    const auto settings = readSettings(*this);
    if (!settings)
        return false;
    const json* line = statusLineOf(settings->object);
    if (!line || !line->is_object())
        return false;
    const auto command = line->find("command");
    const auto type = line->find("type");
    return command != line->end() && command->is_string() && *command == backup->installedCommand && type != line->end()
        && type->is_string() && *type == "command";
}

QuotaStatus ClaudeQuotaConnection::connect() const
{
    if (!isExecutableFile(executable))
        return ClaudeQuotaFailure::of(ClaudeQuotaError::executableUnavailable);
    if (isConnected())
        return std::nullopt;
    auto read = readSettings(*this);
    if (!read)
        return read.failure();
    Settings& settings = read.value();
    if (readBackup(*this))
        return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsChanged);

    const json* line = statusLineOf(settings.object);
    json entry = line && line->is_object() ? *line : json::object();
    std::optional<std::string> previous;
    if (line) {
        try {
            previous = line->dump();
        } catch (const json::exception&) {
        }
    }

    std::string command;
    if (line) {
        if (!line->is_object() || line->empty())
            return ClaudeQuotaFailure::of(ClaudeQuotaError::unsupportedStatusLine);
        const auto type = line->find("type");
        const auto existing = line->find("command");
        if (type == line->end() || !type->is_string() || *type != "command" || existing == line->end()
            || !existing->is_string() || isBlank(existing->get_ref<const std::string&>()))
            return ClaudeQuotaFailure::of(ClaudeQuotaError::unsupportedStatusLine);
        command = wrappedCommand(existing->get_ref<const std::string&>());
    } else {
        command = ownCommand();
    }
    entry["type"] = "command";
    entry["command"] = command;
    settings.object["statusLine"] = std::move(entry);

    if (auto e = posixfiles::ensureFolder(directory, 0700))
        return fileFailure(*e);
    if (auto e = posixfiles::ensureFolder(posixfiles::parentFolder(settingsPath), 0777))
        return fileFailure(*e);

    json backup = {{"installedCommand", command}};
    if (previous)
        backup["original"] = base64::encode(*previous);
    std::string backupText;
    try {
        backupText = backup.dump();
    } catch (const json::exception& e) {
        return ClaudeQuotaFailure::json(e.what());
    }
    if (auto e = posixfiles::replaceFile(backupPath(), backupText, {}))
        return fileFailure(*e);

    if (auto failure = replaceSettings(*this, settings)) {
        posixfiles::removeFile(backupPath());
        return failure;
    }
    return std::nullopt;
}

QuotaStatus ClaudeQuotaConnection::disconnect() const
{
    const auto backup = readBackup(*this);
    if (!backup)
        return std::nullopt;
    auto read = readSettings(*this);
    if (!read)
        return read.failure();
    Settings& settings = read.value();

    const json* line = statusLineOf(settings.object);
    const bool ours = line && line->is_object() && line->contains("command") && (*line)["command"].is_string()
        && (*line)["command"] == backup->installedCommand;
    if (ours) {
        if (backup->original) {
            json original = json::parse(*backup->original, nullptr, false);
            if (original.is_discarded())
                return ClaudeQuotaFailure::json("The saved Claude status line is not valid JSON.");
            settings.object["statusLine"] = std::move(original);
        } else {
            settings.object.erase("statusLine");
        }
        if (auto failure = replaceSettings(*this, settings))
            return failure;
    }
    if (auto e = posixfiles::removeFile(backupPath()))
        return fileFailure(*e);
    return std::nullopt;
}

} // namespace tarvio
