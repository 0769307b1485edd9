#include "settings/pages/featurespage.h"

#include "island/state/appmodel.h"
#include "model/localizer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakesettingspanes.h"
#include "platform/fake/memorydefaults.h"
#include "tests/support/tempfolder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace tarvio {
namespace {

// Writes flags through the model; the other bindings are only recorded.
class ModelFlagBindings : public FeatureSwitchBindings {
public:
    explicit ModelFlagBindings(AppModel& model) : m_model(model) {}
    QStringList calls;
    void setFlag(const SettingsFlag& flag, bool on) override
    {
        m_model.updateSettings([&](TarvioSettings& s) { flag.write(s, on); });
    }
    void setTab(IslandTab tab, bool shown) override { calls.append(QStringLiteral("tab ") + rawValue(tab)); }
    void setHomeWidget(HomeWidget widget, bool on) override { calls.append(QStringLiteral("card ") + rawValue(widget)); }
    void setCombinedTab(IslandTab, const SettingsFlag&, bool) override { calls.append(QStringLiteral("combinedTab")); }
    void setCombinedFeature(HomeWidget, IslandTab, const std::optional<SettingsFlag>&, bool) override
    {
        calls.append(QStringLiteral("combined"));
    }
    void updateSettings(const std::function<void(TarvioSettings&)>& change) override { m_model.updateSettings(change); }

private:
    AppModel& m_model;
};

class FeaturesPage : public testing::Test {
protected:
    FeaturesPage() = default;

    test::TempFolder folder;
    MemoryDefaultsDomains domains;
    FakeClock clock;
    AppModel model{domains, clock, folder.paths()};
    ModelFlagBindings bindings{model};
    FakeSettingsPanes panes;
};

TEST_F(FeaturesPage, CardsCountAndSummaryFollowTheSwitches)
{
    FeaturesPageModel page(model, &bindings, &panes);
    ASSERT_EQ(page.cards().size(), 58);
    const int before = page.disabledCount();
    EXPECT_EQ(before, disabledFeatureCount(model.settings()));
    EXPECT_EQ(page.summary(),
              Localizer::withPublicName(QStringLiteral("Everything Tarvio can do. %1 are off — the gray ones below. Click "
                                                       "any card to enable it or open its settings.")
                                            .arg(before)));

    QSignalSpy cards(&page, &FeaturesPageModel::cardsChanged);
    page.setCardOn(QStringLiteral("Synced lyrics"), false);
    EXPECT_FALSE(model.settings().syncedLyrics);
    EXPECT_EQ(page.disabledCount(), before + 1);
    EXPECT_GE(cards.count(), 1);
    const QVariantMap lyrics = page.cards()[33].toMap();
    EXPECT_EQ(lyrics["id"].toString(), QStringLiteral("Synced lyrics"));
    EXPECT_FALSE(lyrics["isOn"].toBool());
    EXPECT_TRUE(lyrics["hasSwitch"].toBool());

    // A card without a switch writes nothing; the others go through the bindings.
    page.setCardOn(QStringLiteral("Caffeine"), false);
    page.setCardOn(QStringLiteral("Camera mirror"), false);
    EXPECT_EQ(bindings.calls, QStringList{QStringLiteral("card camera")});
    EXPECT_FALSE(page.cards()[10].toMap()["hasSwitch"].toBool());
}

TEST_F(FeaturesPage, WithoutBindingsSwitchesReadButDoNotWrite)
{
    FeaturesPageModel page(model, nullptr, &panes);
    const TarvioSettings before = model.settings();
    page.setCardOn(QStringLiteral("Synced lyrics"), false);
    EXPECT_EQ(model.settings(), before);
}

TEST_F(FeaturesPage, CardHeightFollowsTextScale)
{
    FeaturesPageModel page(model, &bindings, &panes);
    for (double scale : {1.3, 0.85, 1.0}) {
        model.updateSettings([scale](TarvioSettings& s) { s.textScale = scale; });
        EXPECT_NEAR(page.cardHeight(), 112 * scale, 1e-9);
    }
}

TEST_F(FeaturesPage, SelectingOpensTheConfigurationPage)
{
    int guides = 0;
    FeaturesPageModel::Hooks hooks;
    hooks.openSettingsGuide = [&] { ++guides; };
    FeaturesPageModel page(model, &bindings, &panes, hooks);
    QSignalSpy chosen(&page, &FeaturesPageModel::pageChosen);
    page.selectCard(QStringLiteral("Camera mirror"));
    EXPECT_EQ(model.settingsPage(), QStringLiteral("Home"));
    page.selectCard(QStringLiteral("AI assistant"));
    EXPECT_EQ(model.settingsPage(), QStringLiteral("AI connection"));
    EXPECT_EQ(chosen.count(), 2);
    page.openSettingsGuide();
    EXPECT_EQ(guides, 1);
    EXPECT_EQ(model.settingsPage(), QStringLiteral("General"));
}

TEST_F(FeaturesPage, Suggestions)
{
    struct Case {
        PermissionState state;
        QStringList kinds;
    };
    const Case cases[] = {
        {{true, true, true, true}, {}},
        {{true, false, true, true}, {"microphone"}},
        {{false, false, false, false}, {"camera", "microphone", "bluetooth", "location"}},
        {{false, true, true, false}, {"camera", "location"}},
    };
    for (const Case& c : cases) {
        QStringList kinds;
        for (const PermissionSuggestion& s : permissionSuggestions(c.state))
            kinds.append(s.kind);
        EXPECT_EQ(kinds, c.kinds);
    }

    QStringList asked, services;
    bool neverAsked = true;
    FeaturesPageModel::Hooks hooks;
    hooks.requestAccess = [&](const QString& kind) {
        asked.append(kind);
        return neverAsked;
    };
    hooks.requestService = [&](const QString& kind) { services.append(kind); };
    FeaturesPageModel page(model, &bindings, &panes, hooks);
    QSignalSpy changed(&page, &FeaturesPageModel::suggestionsChanged);
    page.setPermissionState({true, false, true, true});
    EXPECT_EQ(page.suggestions().size(), 1);
    page.setPermissionState({true, false, true, true});
    EXPECT_EQ(changed.count(), 1);

    page.allow(QStringLiteral("camera"));
    EXPECT_TRUE(panes.opened.isEmpty()); // asked the user instead
    neverAsked = false;
    page.allow(QStringLiteral("microphone"));
    EXPECT_EQ(panes.opened, QStringList{SettingsPanes::privacyPane("Microphone")});
    page.allow(QStringLiteral("bluetooth"));
    page.allow(QStringLiteral("location"));
    EXPECT_EQ(asked, (QStringList{"camera", "microphone"}));
    EXPECT_EQ(services, (QStringList{"bluetooth", "location"}));

    // With no service of its own a kind opens its pane; where the desktop has
    // none, its row says so until a later Allow opens one.
    FeaturesPageModel bare(model, &bindings, &panes);
    bare.setPermissionState({false, false, false, false});
    panes.opened.clear();
    panes.available = false;
    bare.allow(QStringLiteral("location"));
    EXPECT_EQ(panes.opened, QStringList{SettingsPanes::privacyPane("LocationServices")});
    const auto detail = [&](int row) { return bare.suggestions().value(row).toMap().value("detail").toString(); };
    EXPECT_TRUE(detail(3).startsWith("This desktop has no settings pane")) << detail(3).toStdString();
    EXPECT_FALSE(detail(2).startsWith("This desktop has no settings pane"));
    panes.available = true;
    bare.allow(QStringLiteral("location"));
    EXPECT_FALSE(detail(3).startsWith("This desktop has no settings pane"));
}

} // namespace
} // namespace tarvio
