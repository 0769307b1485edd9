// The bindings of the settings controls over a real model on fakes: every
// write is a full settings update, the tab and home-card rules, the
// combined switches and the pointer switch; and a drag's held write.
#include "settings/controls/settingsbindings.h"
#include "model/geometry/islandmetrics.h"
#include "tests/island/state/modelrig.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class BindingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        model = &rig.start();
        model->onSettingsChange = [this] { ++settingsCallbacks; };
        model->onLayoutChange = [this] { ++layoutCallbacks; };
        bindings = std::make_unique<SettingsBindings>(*model);
    }
    int stores() { return rig.defaults().writeCount(); }
    void hideAllBut(std::initializer_list<IslandTab> shown)
    {
        model->updateSettings([&](TarvioSettings& s) {
            s.hiddenTabs.clear();
            for (IslandTab t : allIslandTabs())
                if (std::find(shown.begin(), shown.end(), t) == shown.end())
                    s.hiddenTabs << rawValue(t);
        });
    }

    test::ModelRig rig;
    AppModel* model = nullptr;
    std::unique_ptr<SettingsBindings> bindings;
    int settingsCallbacks = 0;
    int layoutCallbacks = 0;
};

TEST_F(BindingsTest, WritingTheStoredValueIsStillAFullUpdate)
{
    const bool greeting = model->settings().greeting;
    const int before = stores();
    bindings->setValue(QStringLiteral("greeting"), greeting);
    EXPECT_EQ(stores(), before + 1);
    EXPECT_EQ(settingsCallbacks, 1);
    EXPECT_EQ(layoutCallbacks, 1);

    bindings->setValue(QStringLiteral("panelWidth"), 640.0);
    bindings->setValue(QStringLiteral("extra.knockEnabled"), true);
    bindings->setValue(QStringLiteral("language"), QStringLiteral("de"));
    bindings->setValue(QStringLiteral("displayID"), 7.0);
    EXPECT_EQ(model->settings().panelWidth, 640);
    EXPECT_TRUE(model->settings().extra.knockEnabled);
    EXPECT_EQ(model->settings().language, QStringLiteral("de"));
    EXPECT_EQ(model->settings().displayID, 7u);
    EXPECT_EQ(bindings->value(QStringLiteral("panelWidth")).toDouble(), 640);
    EXPECT_EQ(bindings->value(QStringLiteral("extra.knockEnabled")).toBool(), true);

    // Unknown names and fields without a control binding change nothing.
    const int settled = stores();
    bindings->setValue(QStringLiteral("noSuchField"), true);
    bindings->setValue(QStringLiteral("hiddenTabs"), QStringList{});
    EXPECT_EQ(stores(), settled);
    EXPECT_FALSE(bindings->value(QStringLiteral("noSuchField")).isValid());
}

TEST_F(BindingsTest, LastShownTabIsKeptAndSettingsCanAlwaysGo)
{
    hideAllBut({IslandTab::home, IslandTab::settings, IslandTab::notes});
    bindings->setTab(QStringLiteral("Home"), false);
    const QStringList hidden = model->settings().hiddenTabs;
    ASSERT_TRUE(hidden.contains(QStringLiteral("Home")));

    // Notes is the last shown tab besides Settings: refused, still reads on.
    const int before = stores();
    bindings->setTab(QStringLiteral("Notes"), false);
    EXPECT_EQ(stores(), before + 1); // the update runs all the same
    EXPECT_EQ(model->settings().hiddenTabs, hidden);
    EXPECT_TRUE(bindings->tab(QStringLiteral("Notes")));

    bindings->setTab(QStringLiteral("Settings"), false);
    EXPECT_TRUE(model->settings().hiddenTabs.endsWith(QStringLiteral("Settings")));
    EXPECT_FALSE(bindings->tab(QStringLiteral("Settings")));
}

TEST_F(BindingsTest, HomeReadsOnWhileNothingElseIsShown)
{
    hideAllBut({IslandTab::settings});
    EXPECT_TRUE(bindings->tab(QStringLiteral("Home")));
    const QStringList hidden = model->settings().hiddenTabs;
    bindings->setTab(QStringLiteral("Home"), false);
    EXPECT_EQ(model->settings().hiddenTabs, hidden);

    // A tab listed twice comes back whole.
    model->updateSettings([](TarvioSettings& s) { s.hiddenTabs << QStringLiteral("Notes"); });
    bindings->setTab(QStringLiteral("Notes"), true);
    EXPECT_FALSE(model->settings().hiddenTabs.contains(QStringLiteral("Notes")));
}

TEST_F(BindingsTest, HidingTheShownTabMovesThePanel)
{
    hideAllBut({IslandTab::home, IslandTab::settings, IslandTab::music, IslandTab::notes, IslandTab::clipboard});
    model->setActiveTab(IslandTab::notes);
    bindings->setTab(QStringLiteral("Notes"), false);
    EXPECT_EQ(model->activeTab(), IslandTab::home); // the first shown tab other than Settings
    EXPECT_TRUE(model->settings().hiddenTabs.endsWith(QStringLiteral("Notes")));
    EXPECT_EQ(model->settings().defaultTab, TarvioSettings().defaultTab);

    bindings->setTab(QStringLiteral("Home"), false);
    model->setActiveTab(IslandTab::clipboard);
    bindings->setTab(QStringLiteral("Clipboard"), false);
    EXPECT_EQ(model->activeTab(), IslandTab::music);
}

TEST_F(BindingsTest, HomeCardCapCountsUnknownEntries)
{
    // The record drops names of no card when it is written, so the rule the
    // switch goes through is checked on its own: every entry counts.
    QStringList eleven;
    for (HomeWidget w : allHomeWidgets())
        if (eleven.size() < 11)
            eleven << rawValue(w);
    const HomeWidget twelfth = allHomeWidgets().at(11);
    EXPECT_EQ(IslandMetrics::withWidget(eleven + QStringList{QStringLiteral("retired")}, twelfth, true),
              eleven + QStringList{QStringLiteral("retired")});
    EXPECT_EQ(IslandMetrics::withWidget(eleven, twelfth, true).size(), 12);

    // Through the switch: a thirteenth card stays off.
    model->updateSettings([&](TarvioSettings& s) { s.homeWidgetOrder = eleven + QStringList{rawValue(twelfth)}; });
    const QString thirteenth = rawValue(allHomeWidgets().at(12));
    const QStringList full = model->settings().homeWidgetOrder;
    bindings->setHomeWidget(thirteenth, true);
    EXPECT_FALSE(bindings->homeWidget(thirteenth));
    EXPECT_EQ(model->settings().homeWidgetOrder, full);

    // Switching a card on moves it to the end; off removes it.
    bindings->setHomeWidget(QStringLiteral("media"), true);
    EXPECT_EQ(model->settings().homeWidgetOrder.last(), QStringLiteral("media"));
    bindings->setHomeWidget(QStringLiteral("weather"), false);
    EXPECT_FALSE(model->settings().homeWidgetOrder.contains(QStringLiteral("weather")));
    EXPECT_FALSE(bindings->homeWidget(QStringLiteral("weather")));
}

TEST_F(BindingsTest, CombinedTabSwitchWritesTheFeatureThenTheTab)
{
    model->updateSettings([](TarvioSettings& s) { s.clipboardEnabled = false; });
    EXPECT_FALSE(bindings->combinedTab(QStringLiteral("Clipboard"), QStringLiteral("clipboardEnabled")));
    const int before = stores();
    bindings->setCombinedTab(QStringLiteral("Clipboard"), QStringLiteral("clipboardEnabled"), true);
    EXPECT_EQ(stores(), before + 2); // two updates
    EXPECT_TRUE(bindings->combinedTab(QStringLiteral("Clipboard"), QStringLiteral("clipboardEnabled")));

    model->setActiveTab(IslandTab::clipboard);
    bindings->setCombinedTab(QStringLiteral("Clipboard"), QStringLiteral("clipboardEnabled"), false);
    EXPECT_FALSE(model->settings().clipboardEnabled);
    EXPECT_TRUE(model->settings().hiddenTabs.contains(QStringLiteral("Clipboard")));
    EXPECT_NE(model->activeTab(), IslandTab::clipboard);
    EXPECT_NE(model->activeTab(), IslandTab::settings);
}

TEST_F(BindingsTest, CombinedFeatureHidesEvenTheLastTabAndMovesTheCardLast)
{
    // Its card already on, its tab hidden: switching on moves the card last.
    model->updateSettings([](TarvioSettings& s) {
        s.homeWidgetOrder = {QStringLiteral("weather"), QStringLiteral("media"), QStringLiteral("battery")};
        s.hiddenTabs << QStringLiteral("Media");
    });
    EXPECT_FALSE(bindings->combinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QString()));
    bindings->setCombinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QString(), true);
    EXPECT_EQ(model->settings().homeWidgetOrder.last(), QStringLiteral("media"));
    EXPECT_TRUE(bindings->combinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QString()));

    // With its own switch off it reads off; on sets all three.
    model->updateSettings([](TarvioSettings& s) { s.mediaDetection = false; });
    EXPECT_FALSE(bindings->combinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QStringLiteral("mediaDetection")));
    bindings->setCombinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QStringLiteral("mediaDetection"), true);
    EXPECT_TRUE(model->settings().mediaDetection);

    // Off hides the last shown tab too, and the panel goes Home.
    hideAllBut({IslandTab::home, IslandTab::settings, IslandTab::music});
    bindings->setTab(QStringLiteral("Home"), false);
    model->setActiveTab(IslandTab::music);
    bindings->setCombinedFeature(QStringLiteral("media"), QStringLiteral("Media"), QString(), false);
    EXPECT_TRUE(model->settings().hiddenTabs.contains(QStringLiteral("Media")));
    EXPECT_EQ(model->settings().hiddenTabs.count(QStringLiteral("Media")), 1);
    EXPECT_FALSE(model->settings().homeWidgetOrder.contains(QStringLiteral("media")));
    EXPECT_EQ(model->activeTab(), IslandTab::home);
}

TEST_F(BindingsTest, PointerSwitchReadsAnyEffectAndComesBackAsTheHalo)
{
    model->updateSettings([](TarvioSettings& s) { s.extra.pointerTrail = QStringLiteral("Comet"); });
    EXPECT_TRUE(bindings->pointerEffects());
    bindings->setPointerEffects(false);
    const ExtraPreferences& e = model->settings().extra;
    EXPECT_FALSE(e.pointerHalo || e.pointerRipple || e.pointerSpotlight);
    EXPECT_EQ(e.pointerTrail, QStringLiteral("Off"));
    EXPECT_FALSE(bindings->pointerEffects());
    bindings->setPointerEffects(true);
    EXPECT_TRUE(model->settings().extra.pointerHalo);
    EXPECT_FALSE(model->settings().extra.pointerRipple);
}

TEST_F(BindingsTest, BindingsHoldTheModelTheyWereMadeWith)
{
    // Made on the stack from a model reference: no environment to miss.
    BoolBinding greeting = bindings->flag(&TarvioSettings::greeting);
    greeting.set(false);
    EXPECT_FALSE(model->settings().greeting);
    EXPECT_FALSE(greeting.get());
    EXPECT_EQ(&bindings->model(), model);
    EXPECT_FALSE(bindings->flag(QStringLiteral("panelWidth")).has_value()); // not a switch
}

TEST_F(BindingsTest, ADragPublishesEveryStepAndStoresOnceOnRelease)
{
    QSignalSpy published(model, &AppModel::settingsChanged);
    const int before = stores();
    bindings->beginContinuousEdit();
    for (double w : {500.0, 510.0, 520.0, 530.0})
        bindings->setValue(QStringLiteral("panelWidth"), w);
    EXPECT_EQ(published.count(), 4);
    EXPECT_EQ(settingsCallbacks, 4);
    EXPECT_EQ(model->settings().panelWidth, 530);
    EXPECT_EQ(stores(), before);
    bindings->endContinuousEdit();
    EXPECT_EQ(stores(), before + 1);
    const auto stored = TarvioSettings::decoded(*rig.defaults().dataValue(QString::fromLatin1(AppModel::settingsKey)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->panelWidth, 530);

    // Quit during a drag stores the held record too.
    bindings->beginContinuousEdit();
    bindings->setValue(QStringLiteral("panelWidth"), 600.0);
    model->flushSettingsWrite();
    EXPECT_EQ(stores(), before + 2);
    bindings->endContinuousEdit();
    EXPECT_EQ(stores(), before + 2); // nothing left to write
}

} // namespace
