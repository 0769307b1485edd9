#include "app/commandline.h"

#include <cstring>
#include <string_view>

namespace tarvio {

namespace {

// The tabs --island-tab takes, by the names the island shows.
constexpr const char* islandTabNames =
    "Home, Settings, Media, Focus, Shelf, Clipboard, Notes, AI, Calculator, \"Quick Search\", Parlo, "
    "\"Quick settings\", Packages, Terminal, Activity, \"AI usage\", Stocks, Launcher, Shortcuts, "
    "To-do, Emoji, Translate";

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine out;
    const auto fail = [&out](std::string error) {
        out.action = CommandLine::Action::usageError;
        out.error = std::move(error);
        return out;
    };
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--settings" || arg == "--feature-tour" || arg == "--preview-charging-glow") {
        } else if (startsWith(arg, "--island-tab=")) {
        } else if (arg == "--verify-update") {
            // Checked by the GUI module before any display is opened.
            if (i + 1 >= argc)
                return fail("option '--verify-update' needs a folder");
            ++i;
        } else if (arg == "-display" || arg == "--display" || arg == "-platform" || arg == "--platform") {
            // Qt's own switches that a launcher may pass on.
            if (i + 1 >= argc)
                return fail("option '" + std::string(arg) + "' needs a value");
            if (arg.back() == 'y')
                out.display = argv[i + 1];
            ++i;
        } else if (startsWith(arg, "-")) {
            return fail("unknown option '" + std::string(arg) + "'");
        } else {
            return fail("unexpected argument '" + std::string(arg) + "'");
        }
    }
    if (help)
        out.action = CommandLine::Action::help;
    else if (version)
        out.action = CommandLine::Action::version;
    return out;
}

std::string helpText()
{
    std::string text =
        "Usage: tarvio [OPTION]...\n"
        "Quorvena: the island at the top centre of the screen, for X11 desktops.\n"
        "A second start hands its options to the running instance and exits.\n"
        "\n"
        "  --settings               open the settings window\n"
        "  --island-tab=TAB         open the panel on TAB, one of:\n"
        "                           ";
    text += islandTabNames;
    text +=
        "\n"
        "  --feature-tour           start the feature tour\n"
        "  --preview-charging-glow  show the charging glow five seconds after the start\n"
        "  -display NAME            the X display to use (default: $DISPLAY)\n"
        "  --verify-update FOLDER   check an update's install tree against the release key and exit\n"
        "  -h, --help               show this help and exit\n"
        "  --version                show the version and exit\n"
        "\n"
        "Status line for Claude Code (no window, no display needed):\n"
        "  --claude-statusline      read Claude Code's status JSON on standard input, keep its\n"
        "                           account limits (rate_limits.five_hour, rate_limits.seven_day)\n"
        "                           in ~/.local/share/Tarvio/AIQuota/claude.json for the island,\n"
        "                           and print one line: \"Claude \xC2\xB7 42% used\", or\n"
        "                           \"Claude \xC2\xB7 Quorvena\" when the JSON has no limits\n"
        "  --claude-statusline-passthrough\n"
        "                           the same, but copy standard input unchanged to standard\n"
        "                           output and print nothing else, to pipe into another\n"
        "                           status-line command\n";
    return text;
}

std::string versionText(const char* version) { return std::string("Quorvena ") + version + "\n"; }

} // namespace tarvio
