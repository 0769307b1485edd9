// The command line of the program, decided before any library loads.
#include "app/commandline.h"
#include "model/islandtab.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tarvio;

namespace {

struct LineCase {
    const char* name;
    std::vector<const char*> args;
    CommandLine::Action action;
    const char* errorPart; // for usage errors
    const char* display = "";
};

class CommandLineCases : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, Decides)
{
    const LineCase& c = GetParam();
    std::vector<const char*> argv{"tarvio"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const CommandLine line = parseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.action, c.action);
    if (c.errorPart) {
        EXPECT_NE(line.error.find(c.errorPart), std::string::npos) << line.error;
    }
    EXPECT_EQ(line.display, c.display);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineCases,
    testing::Values(
        LineCase{"NothingRuns", {}, CommandLine::Action::run, nullptr},
        LineCase{"KnownSwitchesRun",
                 {"--settings", "--island-tab=Quick Search", "--feature-tour", "--preview-charging-glow"},
                 CommandLine::Action::run, nullptr},
        LineCase{"HelpWinsOverOthers", {"--settings", "--help"}, CommandLine::Action::help, nullptr},
        LineCase{"ShortHelp", {"-h"}, CommandLine::Action::help, nullptr},
        LineCase{"Version", {"--version"}, CommandLine::Action::version, nullptr},
        LineCase{"UnknownSwitchBeforeHelpIsAnError", {"--bogus", "--help"}, CommandLine::Action::usageError,
                 "unknown option '--bogus'"},
        LineCase{"SwitchPrefixIsNotTheSwitch", {"--settingsx"}, CommandLine::Action::usageError, "--settingsx"},
        LineCase{"StrayWord", {"Home"}, CommandLine::Action::usageError, "unexpected argument 'Home'"},
        LineCase{"DisplayTakesItsValue", {"-display", ":7"}, CommandLine::Action::run, nullptr, ":7"},
        LineCase{"PlatformValueIsNotAnArgument", {"-platform", "xcb"}, CommandLine::Action::run, nullptr},
        LineCase{"DisplayWithoutValue", {"--display"}, CommandLine::Action::usageError, "needs a value"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineText, HelpNamesEverySwitchAndEveryTab)
{
    const std::string help = helpText();
    for (const char* option : {"--settings", "--island-tab=", "--feature-tour", "--help", "--version",
                               "--claude-statusline", "--claude-statusline-passthrough", "rate_limits"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The tab list is written out by hand: it must follow the tabs, by the
    // names the island shows.
    for (IslandTab tab : allIslandTabs()) {
        const std::string raw = tab == IslandTab::appleShortcuts ? "Shortcuts" : rawValue(tab).toStdString();
        const bool spaced = raw.find(' ') != std::string::npos;
        EXPECT_NE(help.find(spaced ? "\"" + raw + "\"" : raw), std::string::npos) << raw;
    }
    EXPECT_EQ(help.find("Apple"), std::string::npos);
    EXPECT_EQ(versionText("1.2.3"), "Quorvena 1.2.3\n");
}

} // namespace
