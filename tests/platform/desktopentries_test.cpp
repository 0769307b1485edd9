#include "platform/linux/desktopentries.h"
#include "tests/support/tempfolder.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

struct EntryCase {
    const char* name;
    QStringList candidates;
    std::optional<DesktopEntryMatch> expected;
};

class DesktopEntriesTest : public ::testing::TestWithParam<EntryCase> {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new test::TempFolder;
        s_folder->write("user/org.gnome.TextEditor.desktop", "[Desktop Entry]\nType=Application\nName=Text Editor\n");
        s_folder->write("user/firefox-esr.desktop",
                        "[Desktop Entry]\nName=Firefox ESR\nStartupWMClass=Firefox-esr\n[Desktop Action new]\nName=New\n");
        s_folder->write("user/kde/konsole.desktop", "[Desktop Entry]\nName=Konsole\n");
        s_folder->write("user/gone.desktop", "[Desktop Entry]\nName=Gone\nHidden=true\n");
        s_folder->write("system/firefox-esr.desktop", "[Desktop Entry]\nName=Shadowed\n");
        s_folder->write("system/Gimp.desktop", "[Desktop Entry]\nName=GIMP\n");
        s_folder->write("system/secret.desktop", "[Desktop Entry]\nName=Outside\n");
    }
    static void TearDownTestSuite() { delete s_folder; }
    static inline test::TempFolder* s_folder = nullptr;
};

TEST_P(DesktopEntriesTest, MatchesWindowNames)
{
    const auto& c = GetParam();
    const QStringList dirs{s_folder->file("user"), s_folder->file("system")};
    EXPECT_EQ(findDesktopEntry(c.candidates, dirs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DesktopEntriesTest,
    ::testing::Values(
        EntryCase{"application_id_exact", {"org.gnome.TextEditor", "Gnome-text-editor"},
                  DesktopEntryMatch{"org.gnome.TextEditor", "Text Editor"}},
        EntryCase{"class_case_insensitive", {"", "gimp"}, DesktopEntryMatch{"Gimp", "GIMP"}},
        EntryCase{"startup_wm_class", {"Firefox-esr", "Navigator"}, DesktopEntryMatch{"firefox-esr", "Firefox ESR"}},
        EntryCase{"earlier_folder_hides_later", {"firefox-esr"}, DesktopEntryMatch{"firefox-esr", "Firefox ESR"}},
        EntryCase{"subfolder_id_uses_dashes", {"kde-konsole"}, DesktopEntryMatch{"kde-konsole", "Konsole"}},
        EntryCase{"hidden_entry_is_skipped", {"gone"}, std::nullopt},
        EntryCase{"path_like_names_are_refused", {"../system/secret", "/etc/passwd", "a/b"}, std::nullopt},
        EntryCase{"unknown", {"xterm", "XTerm"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
