// The statistics popover and the System card loaded as the island loads
// them, over the module with fake readings: the rows, "Loading…" before a
// listing, the two process orders, and the card's figures.
#include "features/info/infomodule.h"
#include "features/info/systemstatistics.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakemachineload.h"
#include "ui/uikit.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "tests/support/wait.h"

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Tarvio_UiPlugin)
Q_IMPORT_QML_PLUGIN(Tarvio_InfoPlugin)

using namespace tarvio;

namespace {

class InfoViewsTest : public testing::Test {
protected:
    void SetUp() override
    {
        load.counters = CPUCounters{100, 100, 100, 100};
        load.memoryReading = MemoryReading{499, 1000};
        load.space = DiskSpace{60, 400};
        load.network = NetworkBytes{0, 0};
        module = std::make_unique<InfoModule>(clock, island, InfoModule::Platform{.load = &load, .processes = &ps});
        module->publish();
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    std::unique_ptr<QQuickItem> view(const char* file)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Info/") + QLatin1String(file)));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item)
            item->setSize({260, 360});
        return item;
    }
    // Repeaters' delegates are visual children only, so the walk goes by items.
    static QList<QQuickItem*> items(QQuickItem* root)
    {
        QList<QQuickItem*> out;
        for (QQuickItem* child : root->childItems())
            out << child << items(child);
        return out;
    }
    // The process rows in the order the list lays them out.
    static QStringList processNames(QQuickItem* root)
    {
        QStringList out;
        for (QQuickItem* item : items(root))
            if (item->objectName().startsWith(QLatin1String("process_")) && item->isVisible())
                out << item->objectName().mid(8);
        return out;
    }
    static QQuickItem* textWith(QQuickItem* root, const QString& text)
    {
        for (QQuickItem* item : items(root))
            if (item->property("text").toString() == text)
                return item;
        return nullptr;
    }

    FakeClock clock;
    FakeIslandContext island;
    FakeMachineLoad load;
    FakeProcessList ps;
    std::unique_ptr<InfoModule> module;
    UiKit kit{clock};
    QQmlEngine engine;
};

TEST_F(InfoViewsTest, PopoverListsRowsThenProcessesInEitherOrder)
{
    ps.output = QByteArray("PID COMMAND %CPU POWER\n1 idle 1.0 9\n2 busy 50.0 1\n3 middle 20.0 5\n");
    // No listing yet: the popover says so.
    ps.output.reset();
    auto panel = view("StatisticsPanel.qml");
    ASSERT_TRUE(panel);
    EXPECT_EQ(module->statistics().detailedUsers(), 1) << "on screen, a detailed user";
    TARVIO_ASSERT_SOON(textWith(panel.get(), QStringLiteral("Storage")), 5000);
    QQuickItem* loading = textWith(panel.get(), QStringLiteral("Loading…"));
    ASSERT_TRUE(loading);
    TARVIO_ASSERT_SOON(module->statistics().memory().has_value(), 5000);
    EXPECT_TRUE(loading->isVisible()) << "an empty listing still shows Loading…";

    ps.output = QByteArray("PID COMMAND %CPU POWER\n1 idle 1.0 9\n2 busy 50.0 1\n3 middle 20.0 5\n");
    panel.reset();
    EXPECT_EQ(module->statistics().detailedUsers(), 0);
    panel = view("StatisticsPanel.qml");
    // Detail was on in the sample before, so the listing comes with a
    // rationed sample (every fifth); the shown list stays meanwhile.
    for (int i = 0; i < 6 && processNames(panel.get()).isEmpty(); ++i) {
        QSignalSpy sampled(&module->statistics(), &SystemStatistics::changed);
        clock.advance(1.0);
        sampled.wait(2000);
    }
    ASSERT_EQ(module->statistics().topProcesses().size(), 3u);
    TARVIO_ASSERT_SOON(processNames(panel.get()) == (QStringList{"2", "3", "1"}), 5000);
    EXPECT_FALSE(textWith(panel.get(), QStringLiteral("Loading…"))->isVisible());
    EXPECT_TRUE(textWith(panel.get(), QStringLiteral("50.0%")));

    panel->setProperty("processSort", QStringLiteral("Energy"));
    EXPECT_EQ(processNames(panel.get()), (QStringList{"1", "3", "2"})) << "reordered without a new sample";
    EXPECT_TRUE(textWith(panel.get(), QStringLiteral("9")));
}

TEST_F(InfoViewsTest, SystemCardShowsLoadMemoryAndNoTemperature)
{
    auto card = view("SystemCard.qml");
    ASSERT_TRUE(card);
    EXPECT_EQ(module->statistics().users(), 1);
    const auto text = [&](const char* name) { return card->findChild<QQuickItem*>(name)->property("text").toString(); };
    TARVIO_ASSERT_SOON(text("systemMemory") == QStringLiteral("49%"), 5000);
    EXPECT_EQ(text("systemLoad"), QStringLiteral("—"))
        << "one processor reading is no load yet";
    EXPECT_FALSE(card->findChild<QQuickItem*>("systemTemperatureSymbol")->isVisible()) << "no sensor, no symbol";
    load.counters = CPUCounters{150, 100, 150, 100};
    clock.advance(1.0);
    TARVIO_ASSERT_SOON(text("systemLoad") == QStringLiteral("50%"), 5000);
    card.reset();
    EXPECT_EQ(module->statistics().users(), 0);
}

} // namespace
