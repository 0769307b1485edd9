// Which view each tab shows, the palette's filter and the tab bar's buttons
// and menu.
#include "island/panel/tabcontent.h"
#include "model/localizer.h"

#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::panel;

namespace {

QString english(const QString& s) { return s; }

std::function<QString(const QString&)> in(const char* language)
{
    return [lang = QString::fromLatin1(language)](const QString& s) { return Localizer::translate(s, lang); };
}

QStringList raws(const QList<IslandTab>& tabs)
{
    QStringList out;
    for (IslandTab t : tabs)
        out << rawValue(t);
    return out;
}

TEST(TabView, EveryTabHasItsModuleFileAndSettingsNone)
{
    const struct {
        IslandTab tab;
        const char* url;
    } cases[] = {
        {IslandTab::home, "qrc:/qt/qml/Tarvio/Island/HomeView.qml"},
        {IslandTab::shelf, "qrc:/qt/qml/Tarvio/Shelf/ShelfView.qml"},
        {IslandTab::music, "qrc:/qt/qml/Tarvio/Media/MediaPlayerView.qml"},
        {IslandTab::focus, "qrc:/qt/qml/Tarvio/Timer/TimerView.qml"},
        {IslandTab::clipboard, "qrc:/qt/qml/Tarvio/Clipboard/ClipboardView.qml"},
        {IslandTab::notes, "qrc:/qt/qml/Tarvio/Notes/NotesWorkspaceView.qml"},
        {IslandTab::parlo, "qrc:/qt/qml/Tarvio/Notes/ParloView.qml"},
        {IslandTab::todos, "qrc:/qt/qml/Tarvio/Notes/LocalTodosView.qml"},
        {IslandTab::assistant, "qrc:/qt/qml/Tarvio/Ai/AIView.qml"},
        {IslandTab::usage, "qrc:/qt/qml/Tarvio/Ai/AIUsageDashboard.qml"},
        {IslandTab::tools, "qrc:/qt/qml/Tarvio/Tools/CalculatorView.qml"},
        {IslandTab::quickSearch, "qrc:/qt/qml/Tarvio/Tools/QuickSearchView.qml"},
        {IslandTab::emoji, "qrc:/qt/qml/Tarvio/Tools/EmojiView.qml"},
        {IslandTab::translate, "qrc:/qt/qml/Tarvio/Tools/TranslateWorkbenchView.qml"},
        {IslandTab::quickSettings, "qrc:/qt/qml/Tarvio/Island/QuickSettingsView.qml"},
        {IslandTab::packages, "qrc:/qt/qml/Tarvio/Apps/PackagesView.qml"},
        {IslandTab::terminal, "qrc:/qt/qml/Tarvio/Apps/IslandTerminalView.qml"},
        {IslandTab::launcher, "qrc:/qt/qml/Tarvio/Apps/AppLauncherView.qml"},
        {IslandTab::appleShortcuts, "qrc:/qt/qml/Tarvio/Apps/AppleShortcutsView.qml"},
        {IslandTab::activity, "qrc:/qt/qml/Tarvio/Info/ActivityDashboard.qml"},
        {IslandTab::stocks, "qrc:/qt/qml/Tarvio/Info/StocksView.qml"},
        {IslandTab::settings, ""},
    };
    ASSERT_EQ(std::size(cases), size_t(allIslandTabs().size()));
    for (const auto& c : cases)
        EXPECT_EQ(tabViewUrl(c.tab), QString::fromLatin1(c.url)) << rawValue(c.tab).toStdString();
}

TEST(TabView, LeastFormIsTranslated)
{
    const LeastTabForm f = leastTabForm(IslandTab::stocks, [](const QString& s) { return QStringLiteral("~") + s; });
    EXPECT_EQ(f.symbol, symbolName(IslandTab::stocks));
    EXPECT_EQ(f.title, QStringLiteral("~") + titleKey(IslandTab::stocks));
    EXPECT_EQ(f.detail, QStringLiteral("~") + detail(IslandTab::stocks));
    EXPECT_FALSE(f.detail.size() <= 1) << "every tab has a one-line description";
}

struct PaletteCase {
    const char* name;
    const char* language;
    const char* query;
    QStringList expected;
};

class Palette : public testing::TestWithParam<PaletteCase> {};

TEST_P(Palette, Matches)
{
    const PaletteCase& c = GetParam();
    EXPECT_EQ(raws(paletteTabs(QString::fromUtf8(c.query), in(c.language))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Palette,
    testing::Values(
        PaletteCase{"any_letter_case", "en", "qUICK", {"Quick Search", "Quick settings"}},
        PaletteCase{"raw_value_not_title", "en", "now playing", {}},
        PaletteCase{"music_under_media", "en", "media", {"Media"}},
        PaletteCase{"catalogue_order_not_ranked", "en", "to", {"Calculator", "Stocks", "To-do"}},
        PaletteCase{"translation_only", "de", "quick", {}},
        PaletteCase{"translated_name", "de", "schnell", {"Quick Search", "Quick settings"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Palette, EmptyQueryListsAllTwentyTwoTabsHiddenOnesToo)
{
    const QList<IslandTab> all = paletteTabs(QString(), english);
    EXPECT_EQ(all, allIslandTabs());
    EXPECT_EQ(all.size(), 22);
    EXPECT_EQ(raws(all).mid(0, 3), (QStringList{"Home", "Settings", "Media"}));
}

struct PrimaryCase {
    const char* name;
    QStringList hidden;
    IslandTab active;
    QStringList primary;
};

class Primary : public testing::TestWithParam<PrimaryCase> {};

TEST_P(Primary, Buttons)
{
    const PrimaryCase& c = GetParam();
    EXPECT_EQ(raws(primaryTabs(visibleTabs(c.hidden), c.active)), c.primary);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Primary,
    testing::Values(PrimaryCase{"clipboard_fourth_on_home", {}, IslandTab::home, {"Home", "Media", "Focus", "Clipboard"}},
                    PrimaryCase{"active_tab_fourth", {}, IslandTab::notes, {"Home", "Media", "Focus", "Notes"}},
                    PrimaryCase{"three_hidden_clipboard_active",
                                {"Home", "Media", "Focus"},
                                IslandTab::clipboard,
                                {"Clipboard"}},
                    PrimaryCase{"hidden_active_gets_no_button", {"Notes"}, IslandTab::notes, {"Home", "Media", "Focus"}},
                    PrimaryCase{"hidden_clipboard_on_home", {"Clipboard"}, IslandTab::music, {"Home", "Media", "Focus"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoreTabs, SkipsButtonsAndEndsWithSettings)
{
    const QList<IslandTab> visible = visibleTabs({});
    const QList<MoreTabsEntry> entries = moreTabsEntries(visible, IslandTab::notes);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last().tab, IslandTab::settings);
    EXPECT_EQ(entries.last().titleKey, QStringLiteral("Settings"));
    EXPECT_FALSE(entries.last().selected);
    QList<IslandTab> listed;
    for (const MoreTabsEntry& e : entries) {
        listed << e.tab;
        EXPECT_FALSE(e.selected) << "the active tab has its own button";
    }
    EXPECT_FALSE(listed.contains(IslandTab::notes));
    EXPECT_FALSE(listed.contains(IslandTab::home));
    EXPECT_TRUE(listed.contains(IslandTab::clipboard)) << "clipboard lost its button to notes";
    EXPECT_EQ(entries.size(), visible.size() - 4);
}

TEST(MoreTabs, HiddenActiveTabIsMarkedAndSettingsHiddenHasNoEntry)
{
    const QList<IslandTab> visible{IslandTab::home, IslandTab::music, IslandTab::focus, IslandTab::clipboard};
    EXPECT_TRUE(moreTabsEntries(visible, IslandTab::home).isEmpty()) << "every visible tab has a button";
    const QList<IslandTab> withStocks = visible + QList<IslandTab>{IslandTab::stocks};
    const QList<MoreTabsEntry> entries = moreTabsEntries(withStocks, IslandTab::stocks);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].tab, IslandTab::clipboard);
    EXPECT_FALSE(tabHighlighted(IslandTab::home, IslandTab::home, true)) << "no highlight under the palette";
    EXPECT_TRUE(tabHighlighted(IslandTab::home, IslandTab::home, false));
}

} // namespace
