// The tools area on its own island: the stopwatch and keyboard cleaning
// reach the live activities, the stopwatch card's texts and its controls.
#include "features/tools/toolsmodule.h"

#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/memorydefaults.h"
#include "settings/pages/settingsbackup.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvio;

namespace {

class ToolsModuleTest : public testing::Test {
protected:
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    ToolsModule tools{clock, defaults, island};
    ToolsModel& view = tools.view();
    Stopwatch& stopwatch = tools.stopwatch();
    QString cardText(const char* key) const { return view.stopwatchCard().value(QString::fromLatin1(key)).toString(); }
};

TEST_F(ToolsModuleTest, TheStopwatchReachesTheLiveActivities)
{
    tools.start();
    stopwatch.toggle();
    EXPECT_EQ(island.inputs.stopwatchStarted, clock.now());
    clock.advance(4);
    stopwatch.toggle();
    EXPECT_FALSE(island.inputs.stopwatchStarted);
    EXPECT_DOUBLE_EQ(island.inputs.stopwatchElapsed, 4);
}

TEST_F(ToolsModuleTest, AStoredRunningStopwatchComesBackAtStart)
{
    {
        Stopwatch before(clock, defaults);
        before.toggle();
    }
    clock.advance(30);
    tools.start();
    EXPECT_TRUE(stopwatch.running());
    EXPECT_TRUE(island.inputs.stopwatchStarted) << "the pill sees the restored run";
    EXPECT_EQ(cardText("time"), QStringLiteral("00:30.0"));
}

TEST_F(ToolsModuleTest, TheCardReadsTheStopwatchAndItsButtonsRunIt)
{
    EXPECT_EQ(cardText("time"), QStringLiteral("00:00.0"));
    EXPECT_FALSE(view.stopwatchCard().value(QStringLiteral("running")).toBool());
    EXPECT_EQ(cardText("toggleTitle"), QStringLiteral("Start"));

    QSignalSpy changed(&view, &ToolsModel::changed);
    view.stopwatchCardClicked();
    EXPECT_TRUE(stopwatch.running());
    EXPECT_GE(changed.count(), 1);
    clock.advance(62.35);
    EXPECT_EQ(cardText("time"), QStringLiteral("01:02.3"));
    EXPECT_EQ(cardText("toggleTitle"), QStringLiteral("Pause"));

    view.stopwatchCardReset();
    EXPECT_FALSE(stopwatch.running());
    EXPECT_DOUBLE_EQ(stopwatch.elapsed(), 0);
}

TEST_F(ToolsModuleTest, ALanguageChangeRedrawsTheCard)
{
    QSignalSpy changed(&view, &ToolsModel::changed);
    island.updateSettings([](TarvioSettings& s) { s.language = QStringLiteral("de"); });
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ToolsModuleTest, StopwatchControlAfterALongPressOnlyClearsTheFlag)
{
    stopwatch.toggle();
    clock.advance(3);
    view.stopwatchControlLongPressed();
    EXPECT_FALSE(stopwatch.running());
    EXPECT_DOUBLE_EQ(stopwatch.elapsed(), 0);
    EXPECT_TRUE(view.stopwatchLongPress());

    view.stopwatchControlClicked(); // the click that ends the long press
    EXPECT_FALSE(stopwatch.running());
    EXPECT_FALSE(view.stopwatchLongPress());

    view.stopwatchControlClicked();
    EXPECT_TRUE(stopwatch.running());
}

} // namespace

TEST_F(ToolsModuleTest, ABackupRestoresTheEnginesTheLanguagesAndTheTone)
{
    SettingsBackupImport import;
    import.stores.defaults = &defaults;
    import.stores.quickSearch = &tools.quickSearch();
    import.stores.translation = &tools.workbench();
    nlohmann::json d{{"formatVersion", 1}, {"createdAt", 86400.5}, {"settings", nlohmann::json::object()},
                     {"clips", nlohmann::json::array()}, {"shelf", nlohmann::json::array()},
                     {"notes", nlohmann::json::array()}};
    d["quickSearch"] = {{"customEngines",
                         {{{"id", "docs"}, {"name", "Docs"}, {"template", "https://docs.example.org/?q=%@"}, {"shortcut", "dx"}}}},
                        {"selectedEngineID", "docs"}};
    d["translation"] = {{"source", "auto"}, {"target", "ja"}};
    d["emojiSkinTone"] = 3;

    // An unknown language refuses the whole backup before anything is written.
    nlohmann::json unknown = d;
    unknown["translation"]["target"] = "xx";
    const auto refused = import.importFile(QByteArray::fromStdString(unknown.dump()));
    EXPECT_FALSE(refused.imported);
    EXPECT_EQ(refused.message, QStringLiteral("This backup version is not supported."));
    EXPECT_TRUE(tools.quickSearch().customEngines().isEmpty());

    ASSERT_TRUE(import.importFile(QByteArray::fromStdString(d.dump())).imported);
    ASSERT_EQ(tools.quickSearch().customEngines().size(), 1);
    EXPECT_EQ(tools.quickSearch().customEngines()[0].name, QStringLiteral("Docs"));
    EXPECT_EQ(tools.quickSearch().selectedEngineID(), QStringLiteral("docs"));
    EXPECT_EQ(tools.workbench().preferences(), (TranslationPreferences{QStringLiteral("auto"), QStringLiteral("ja")}));
    EXPECT_EQ(defaults.integerValue(SettingsBackupImport::skinToneKey), 3);

    // A selection naming no engine falls back to the first built-in one.
    d["quickSearch"]["selectedEngineID"] = "gone";
    ASSERT_TRUE(import.importFile(QByteArray::fromStdString(d.dump())).imported);
    EXPECT_EQ(tools.quickSearch().selectedEngineID(), QuickSearchEngine::builtIn().first().id);
}
