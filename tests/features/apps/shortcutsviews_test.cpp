// The Shortcuts tab's, the selection list's and the Packages tab's rules
// over a scripted service and manager.
#include "features/apps/qml/packagesviewmodel.h"
#include "features/apps/qml/shortcutsviewmodel.h"
#include "model/fake/fakeislandcontext.h"
#include "model/tarviosettings.h"
#include "platform/fake/fakeclock.h"

#include <gtest/gtest.h>

using namespace tarvio;

namespace {

AppleShortcut shortcut(const char* name) { return {QUuid::createUuidV5(QUuid(), QLatin1String(name)), QLatin1String(name)}; }

QStringList tileNames(const QVariantMap& state, const char* key = "tiles")
{
    QStringList out;
    for (const QVariant& v : state.value(QLatin1String(key)).toList())
        out << v.toMap().value(QStringLiteral("name")).toString();
    return out;
}

TEST(ShortcutRulesTest, SelectionFiltersAndOrder)
{
    const AppleShortcut a = shortcut("Alpha"), b = shortcut("Beta"), c = shortcut("gamma");
    const QList<AppleShortcut> all{a, b, c};
    EXPECT_EQ(selectedShortcuts(all, {}), all);
    EXPECT_EQ(selectedShortcuts(all, {c.id, a.id}), (QList<AppleShortcut>{a, c})) << "not in the service's order";
    EXPECT_TRUE(selectedShortcuts(all, {QUuid::createUuid()}).isEmpty());

    QList<QUuid> chosen = withSelection({}, b.id, true);
    chosen = withSelection(chosen, a.id, true);
    EXPECT_EQ(chosen, (QList<QUuid>{b.id, a.id}));
    chosen = withSelection(withSelection(chosen, b.id, false), b.id, true);
    EXPECT_EQ(chosen, (QList<QUuid>{a.id, b.id}));
    EXPECT_EQ(withSelection({a.id, b.id, a.id}, a.id, false), QList<QUuid>{b.id});

    EXPECT_EQ(matchingShortcuts(all, QStringLiteral("A")), (QList<AppleShortcut>{a, b, c}));
    EXPECT_EQ(matchingShortcuts(all, QStringLiteral("GAM")), QList<AppleShortcut>{c});
    EXPECT_TRUE(matchingShortcuts(all, QStringLiteral("zeta")).isEmpty());
}

class ShortcutsViewTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeIslandContext island;
    std::vector<std::function<void(AppleShortcutCommand::Result)>> answers;
    AppleShortcutsService service{clock,
                                  [this](const QStringList&, double, bool, std::function<void(AppleShortcutCommand::Result)> done) {
                                      answers.push_back(std::move(done));
                                      return std::make_shared<std::atomic<bool>>(false);
                                  },
                                  [] { return true; },
                                  {shortcut("Alpha"), shortcut("Beta")}};
    ShortcutsViewModel view{island, service, {}};
    ShortcutSelectionModel selection{island, service};
};

TEST_F(ShortcutsViewTest, EmptyStatesAndShowAll)
{
    EXPECT_EQ(tileNames(view.state()), (QStringList{"Alpha", "Beta"}));
    island.updateSettings([](TarvioSettings& s) { s.shortcutSelection = {QUuid::createUuid()}; });
    QVariantMap s = view.state();
    EXPECT_TRUE(tileNames(s).isEmpty());
    EXPECT_EQ(s.value("emptyTitle").toString(), QStringLiteral("No results"));
    EXPECT_TRUE(s.value("showAll").toBool());
    view.showAll();
    EXPECT_TRUE(island.settings().shortcutSelection.isEmpty());
    EXPECT_EQ(tileNames(view.state()).size(), 2);

    service.reload();
    EXPECT_TRUE(view.state().value("loading").toBool());
    answers.back()({QString(), std::nullopt, false});
    s = view.state();
    EXPECT_EQ(s.value("emptyTitle").toString(), QStringLiteral("No Apple Shortcuts yet"));
    EXPECT_FALSE(s.value("showAll").toBool());
}

TEST_F(ShortcutsViewTest, RunningTileAndSelectionRows)
{
    view.run(service.shortcuts()[1].id.toString());
    QVariantMap s = view.state();
    EXPECT_TRUE(s.value("running").toBool());
    const QVariantMap beta = s.value("tiles").toList()[1].toMap();
    EXPECT_TRUE(beta.value("running").toBool());
    EXPECT_EQ(beta.value("label").toString(), QStringLiteral("Run shortcut: Beta"));
    EXPECT_EQ(beta.value("value").toString(), QStringLiteral("Running"));
    answers.back()({QString(), std::nullopt, false});
    EXPECT_EQ(view.state().value("tiles").toList()[1].toMap().value("value").toString(), QStringLiteral("Done"));

    const QString alpha = service.shortcuts()[0].id.toString(QUuid::WithoutBraces);
    selection.setSelected(alpha, true);
    selection.setQuery(QStringLiteral("bet"));
    s = selection.state();
    EXPECT_EQ(tileNames(s, "rows"), QStringList{"Beta"}) << "the search did not filter the rows";
    EXPECT_EQ(island.settings().shortcutSelection.size(), 1) << "the search changed the selection";
    selection.setQuery(QStringLiteral("zeta"));
    EXPECT_TRUE(selection.state().value("noResults").toBool());
    service.reload();
    EXPECT_FALSE(selection.state().value("noResults").toBool()) << "loading shows the indicator instead";
}

TEST_F(ShortcutsViewTest, PaletteOffersTheSelectedMatchesAndRunsOnTheTab)
{
    bool closed = false;
    ShortcutsViewModel palette{island, service, {.closePalette = [&closed] { closed = true; }}};
    const auto names = [&palette](const QString& query) {
        QStringList out;
        for (const QVariant& v : palette.paletteShortcuts(query))
            out << v.toMap().value(QStringLiteral("name")).toString();
        return out;
    };
    EXPECT_EQ(names(QString()), (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(names(QStringLiteral("ET")), QStringList{"Beta"});
    EXPECT_TRUE(names(QStringLiteral(" beta")).isEmpty()) << "the query was trimmed";
    island.updateSettings([this](TarvioSettings& s) { s.shortcutSelection = {service.shortcuts()[0].id}; });
    EXPECT_EQ(names(QStringLiteral("a")), QStringList{"Alpha"}) << "the selection did not limit the palette";

    const QVariantMap alpha = palette.paletteShortcuts(QString()).first().toMap();
    EXPECT_EQ(alpha.value("label").toString(), QStringLiteral("Run shortcut: Alpha"));
    const int layouts = island.layouts;
    palette.runFromPalette(alpha.value("id").toString());
    EXPECT_EQ(island.tab, IslandTab::appleShortcuts);
    EXPECT_TRUE(closed);
    EXPECT_EQ(island.layouts, layouts + 1);
    EXPECT_EQ(service.runningID(), service.shortcuts()[0].id);
}

// ---- packages ----

struct Brew {
    std::vector<std::function<void(PackageManager::Answer)>> pending;
    std::vector<QStringList> calls;
    bool installed = true;
};

TEST(PackagesViewTest, PagesMessagesAndTheConfirmation)
{
    FakeIslandContext island;
    Brew brew;
    PackageManager manager(
        [&brew](const QStringList& args, double, std::function<void(PackageManager::Answer)> done) {
            brew.calls.push_back(args);
            brew.pending.push_back(std::move(done));
        },
        [&brew] { return brew.installed ? std::optional<QString>(QStringLiteral("/x/brew")) : std::nullopt; });
    PackagesViewModel view(island, manager, {});
    const auto answer = [&](const QByteArray& json) {
        auto done = brew.pending.front();
        brew.pending.erase(brew.pending.begin());
        done({json, {}});
    };
    view.appear();
    EXPECT_TRUE(view.state().value("busy").toBool());
    answer(R"({"formulae":[{"name":"wget","installed":[{"version":"1.0"}],"versions":{"stable":"1.1"}},
                           {"name":"jq","installed":[{"version":"1.6"}]}]})");
    answer(R"({"formulae":[{"name":"wget"}]})");
    view.appear();
    EXPECT_TRUE(brew.pending.empty()) << "showing the tab again reloaded";

    QVariantMap s = view.state();
    EXPECT_FALSE(s.value("showSearch").toBool());
    ASSERT_EQ(s.value("rows").toList().size(), 1);
    EXPECT_EQ(s.value("rows").toList()[0].toMap().value("versions").toString(), QStringLiteral("1.0 → 1.1"));
    EXPECT_EQ(s.value("rows").toList()[0].toMap().value("button").toString(), QStringLiteral("Update"));

    view.setPage(1);
    view.setQuery(QStringLiteral("GET"));
    s = view.state();
    EXPECT_TRUE(s.value("showSearch").toBool());
    EXPECT_EQ(tileNames(s, "rows"), QStringList{"wget"});
    EXPECT_EQ(s.value("rows").toList()[0].toMap().value("versions").toString(), QStringLiteral("1.0"));
    EXPECT_TRUE(s.value("rows").toList()[0].toMap().value("button").toString().isEmpty());
    view.setQuery(QStringLiteral("zzz"));
    EXPECT_EQ(view.state().value("message").toString(), QStringLiteral("No results"));
    view.setPage(0);
    EXPECT_EQ(tileNames(view.state(), "rows"), QStringList{"wget"}) << "the query filtered the updates";

    view.setPage(2);
    view.setQuery(QString());
    view.ask(QStringLiteral("formula:jq"));
    QVariantMap confirm = view.state().value("confirm").toMap();
    EXPECT_TRUE(confirm.value("shown").toBool());
    EXPECT_EQ(confirm.value("title").toString(), QStringLiteral("Uninstall package?"));
    EXPECT_EQ(confirm.value("message").toString(), QStringLiteral("jq"));
    EXPECT_TRUE(confirm.value("destructive").toBool());
    view.cancel();
    EXPECT_TRUE(brew.pending.empty()) << "Cancel ran something";
    view.ask(QStringLiteral("formula:jq"));
    view.confirm();
    EXPECT_EQ(brew.calls.back(), (QStringList{"uninstall", "--formula", "jq"}));
    EXPECT_EQ(view.state().value("busy").toBool(), true);
    brew.pending.front()({std::nullopt, QStringLiteral("Homebrew command failed. Check the package in Terminal.")});
    brew.pending.erase(brew.pending.begin());
    answer("{}");
    answer("{}");
    EXPECT_EQ(view.state().value("message").toString(),
              QStringLiteral("Homebrew command failed. Check the package in Terminal."));

    brew.installed = false;
    EXPECT_EQ(view.state().value("message").toString(), QStringLiteral("Homebrew is not installed."));
}

} // namespace
