// Installing and removing this program as Claude Code's status-line command.
#include "features/ai/statusline/claudequota.h"

#include "features/ai/statusline/internal/base64.h"
#include "features/ai/statusline/internal/posixfiles.h"
#include "platform/base/jsontext.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvio {

using nlohmann::json;

namespace {

// Generous: a backup holds at most one settings entry, itself capped.
constexpr std::size_t maximumBackupBytes = 4 * 1024 * 1024;

// The settings file as text: a rewrite replaces the one member it changes
// and keeps every other byte (formatting, number tokens, key order).
struct Settings {
    std::string text;                        // "{}" for a missing file
    std::size_t object = 0;                  // where the top-level object starts
    std::vector<jsontext::Member> members;   // of the top-level object
    std::optional<std::size_t> statusLine;   // index of the member that counts (the last)
    json line;                               // its value
    posixfiles::Expected onDisk;             // what was read, to notice a change before replacing

    const json* statusLineValue() const { return statusLine ? &line : nullptr; }
    std::string_view statusLineText() const
    {
        const auto& m = members[*statusLine];
        return std::string_view(text).substr(m.valueBegin, m.valueEnd - m.valueBegin);
    }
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
        s.text = "{}";
        s.members.clear();
        return s;
    }
    if (file.tooLarge)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    if (auto error = jsontext::check(file.bytes)) {
        if (error->find("nests deeper") != std::string::npos)
            return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsTooDeep);
        return ClaudeQuotaFailure::json("Claude Code's settings file is not valid JSON: " + *error);
    }
    s.object = jsontext::valueStart(file.bytes);
    auto members = jsontext::members(file.bytes, s.object);
    if (!members)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::invalidInput);
    s.members = std::move(*members);
    for (std::size_t i = 0; i < s.members.size(); ++i)
        if (s.members[i].key == "statusLine")
            s.statusLine = i;
    s.text = file.bytes;
    if (s.statusLine)
        s.line = json::parse(s.statusLineText());
    s.onDisk.bytes = std::move(file.bytes);
    return s;
}

// Unreadable or undecodable counts as absent.
std::optional<ClaudeQuotaConnection::Backup> readBackup(const ClaudeQuotaConnection& c)
{
    posixfiles::FileContents file;
    if (posixfiles::readRegularFile(c.backupPath(), maximumBackupBytes, file) || !file.exists || file.tooLarge)
        return std::nullopt;
    const json j = jsontext::parse(file.bytes).value_or(json(json::value_t::discarded));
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

std::optional<std::string> encoded(const std::string& text)
{
    try {
        return json(text).dump();
    } catch (const json::exception&) {
        return std::nullopt; // not UTF-8
    }
}

// A new status-line entry laid out like the members around it.
std::string entryText(const jsontext::Layout& layout, const std::string& command)
{
    if (!layout.multiline)
        return "{\"type\"" + layout.colon + "\"command\",\"command\"" + layout.colon + command + "}";
    const std::string inner = "\n" + layout.indent + layout.indent;
    return "{" + inner + "\"type\"" + layout.colon + "\"command\"," + inner + "\"command\"" + layout.colon + command
        + "\n" + layout.indent + "}";
}

QuotaStatus replaceSettings(const ClaudeQuotaConnection& c, const Settings& settings, std::string_view text)
{
    // Over the read limit the connection could no longer read, and so not
    // undo, what it wrote.
    if (text.size() > ClaudeQuotaConnection::maximumSettingsBytes)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsTooLarge);
    posixfiles::ReplaceOptions options;
    options.unchangedSince = settings.onDisk;
    if (auto e = posixfiles::replaceFile(c.settingsPath, text, options))
        return fileFailure(*e);
    return std::nullopt;
}

} // namespace

bool ClaudeQuotaConnection::hasBackup() const
{
    return readBackup(*this).has_value();
}

bool ClaudeQuotaConnection::isConnected() const
{
    const auto backup = readBackup(*this);
    if (!backup)
        return false;
    const auto settings = readSettings(*this);
    if (!settings)
        return false;
    const json* line = settings->statusLineValue();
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
    const Settings& settings = read.value();
    if (readBackup(*this))
        return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsChanged);

    const json* line = settings.statusLineValue();
    std::optional<std::string> previous;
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
        previous = std::string(settings.statusLineText());
    } else {
        command = ownCommand();
    }
    const auto commandText = encoded(command);
    if (!commandText)
        return ClaudeQuotaFailure::json("The status-line command is not valid UTF-8.");

    std::string text;
    if (line) {
        // Only the command changes; the entry's other members stay as written.
        const auto& member = settings.members[*settings.statusLine];
        const auto inner = jsontext::members(settings.text, member.valueBegin);
        if (!inner)
            return ClaudeQuotaFailure::of(ClaudeQuotaError::unsupportedStatusLine);
        const jsontext::Member* found = nullptr;
        for (const auto& m : *inner)
            if (m.key == "command")
                found = &m;
        text = jsontext::spliced(settings.text, found->valueBegin, found->valueEnd, *commandText);
    } else if (!settings.onDisk.existed) {
        const jsontext::Layout layout{",", ": ", "  ", true};
        text = "{\n  \"statusLine\": " + entryText(layout, *commandText) + "\n}\n";
    } else {
        const auto layout = jsontext::layoutOf(settings.text, settings.object, settings.members);
        text = jsontext::withMember(settings.text, settings.object, settings.members, "\"statusLine\"",
                                    entryText(layout, *commandText));
    }
    if (text.size() > maximumSettingsBytes)
        return ClaudeQuotaFailure::of(ClaudeQuotaError::settingsTooLarge);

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

    if (auto failure = replaceSettings(*this, settings, text)) {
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
    const Settings& settings = read.value();

    const json* line = settings.statusLineValue();
    const bool ours = line && line->is_object() && line->contains("command") && (*line)["command"].is_string()
        && (*line)["command"] == backup->installedCommand;
    if (ours) {
        std::string text;
        if (backup->original) {
            if (jsontext::check(*backup->original))
                return ClaudeQuotaFailure::json("The saved Claude status line is not valid JSON.");
            const auto& member = settings.members[*settings.statusLine];
            text = jsontext::spliced(settings.text, member.valueBegin, member.valueEnd, *backup->original);
        } else {
            // Every copy of the key goes, as a parser keeps the last one.
            text = settings.text;
            for (;;) {
                const auto members = jsontext::members(text, settings.object);
                if (!members)
                    break;
                std::optional<std::size_t> last;
                for (std::size_t i = 0; i < members->size(); ++i)
                    if ((*members)[i].key == "statusLine")
                        last = i;
                if (!last)
                    break;
                text = jsontext::withoutMember(text, settings.object, *members, *last);
            }
        }
        if (auto failure = replaceSettings(*this, settings, text))
            return failure;
    }
    if (auto e = posixfiles::removeFile(backupPath()))
        return fileFailure(*e);
    return std::nullopt;
}

} // namespace tarvio
