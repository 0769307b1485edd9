// The statistics popover and the System card loaded as the island loads
// them, over the module with fake readings: the rows, "Loading…" before a
// listing, the two process orders, and the card's figures.
#include "features/info/infomodule.h"
#include "features/info/systemstatistics.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakemachineload.h"
#include "features/info/activity.h"
#include "features/info/stocks.h"
#include "features/info/stockservice.h"
#include "platform/fake/fakecamera.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/fakeinputmonitor.h"
#include "platform/fake/memorydefaults.h"
#include "model/tarviosettings.h"
#include <QQuickWindow>
#include "ui/uikit.h"
#include "features/info/qml/cameramirror.h"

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

// The Stocks tab and page, the activity dashboard and the camera preview,
// loaded over the module with a watchlist, a day and no camera. With
// TARVIO_INFO_SHOTS set to a folder each view is also saved as a picture.
class InfoTabsTest : public testing::Test {
protected:
    void SetUp() override
    {
        using namespace stocks;
        defaults.setData(QString::fromLatin1(StockService::storageKey),
                         encodeWatchlist({{QStringLiteral("AAPL"), QStringLiteral("Apple Inc."), 200, std::nullopt},
                                          {QStringLiteral("BTC-USD"), QStringLiteral("Bitcoin USD"), std::nullopt, 30000},
                                          {QStringLiteral("^GSPC"), QStringLiteral("S&P 500"), std::nullopt, std::nullopt}}));
        ActivityDay day{activityday::dateKey(clock.now()), 4120, 2860, 3900,
                        {{QStringLiteral("Terminal"), 5400}, {QStringLiteral("Files"), 1320}, {QStringLiteral("Browser"), 2700}}};
        defaults.setData(QString::fromLatin1(ActivityService::storageKey), activity::encodeDays({day}));
        island.record.hiddenTabs.removeAll(QStringLiteral("Stocks"));
        camera.state->attached = false;
        module = std::make_unique<InfoModule>(clock, island, InfoModule::Platform{.defaults = &defaults, .http = &http,
                                                                                  .input = &input, .camera = &camera});
        module->publish();
        module->start();
        installUiKit(engine, kit);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    void answer(const char* symbol, double price, double previous, const char* currency)
    {
        QByteArray body = QByteArray(R"({"chart":{"result":[{"meta":{"symbol":")") + symbol +
                          R"(","regularMarketPrice":)" + QByteArray::number(price, 'f', 2) +
                          R"(,"regularMarketTime":1765900000,"chartPreviousClose":)" + QByteArray::number(previous, 'f', 2) +
                          R"(,"currency":")" + currency + R"("},"indicators":{"quote":[{"close":[)";
        for (int i = 0; i < 22; ++i)
            body += QByteArray::number(previous * (1 + 0.02 * std::sin(i * 0.7 + price)), 'f', 2) + (i < 21 ? "," : "");
        body += "]}]}}]}}";
        http.reply(200, body);
    }
    std::unique_ptr<QQuickItem> view(const char* file, QSizeF size)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tarvio/Info/") + QLatin1String(file)));
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(item) << component.errorString().toStdString();
        if (item)
            item->setSize(size);
        return item;
    }
    void shoot(QQuickItem* item, const char* name)
    {
        const QString folder = qEnvironmentVariable("TARVIO_INFO_SHOTS");
        if (folder.isEmpty())
            return;
        QQuickWindow window;
        window.setColor(Qt::black);
        window.resize(item->size().toSize());
        item->setParentItem(window.contentItem());
        window.show();
        QTest::qWait(400);
        window.grabWindow().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
        item->setParentItem(nullptr);
    }

    FakeClock clock;
    FakeIslandContext island;
    MemoryDefaults defaults;
    FakeHttpTransport http;
    FakeInputMonitor input;
    FakeCamera camera;
    std::unique_ptr<InfoModule> module;
    UiKit kit{clock};
    QQmlEngine engine;
};

TEST_F(InfoTabsTest, StocksTabAndPageShowTheWatchlist)
{
    auto tab = view("StocksView.qml", {420, 250});
    ASSERT_TRUE(tab);
    answer("AAPL", 229.35, 226.01, "USD");
    answer("BTC-USD", 86012.4, 88950.2, "USD");
    QTest::qWait(50);
    EXPECT_TRUE(tab->findChild<QQuickItem*>("stocksFooter")->isVisible()) << "a listed entry has a quote";
    shoot(tab.get(), "stocks-tab");
    auto page = view("StocksSettings.qml", {560, 640});
    ASSERT_TRUE(page);
    shoot(page.get(), "stocks-page");
    island.record.hiddenTabs.clear();
}

TEST_F(InfoTabsTest, ActivityDashboardAndCameraWithoutCamera)
{
    island.record.extra.activityEnabled = true;
    auto dash = view("ActivityDashboard.qml", {420, 250});
    ASSERT_TRUE(dash);
    shoot(dash.get(), "activity");
    auto preview = view("CameraMirrorPreview.qml", {200, 150});
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->property("hasCamera").toBool());
    QSignalSpy photos(preview.get(), SIGNAL(photoCaptured(bool, QVariant)));
    preview->setProperty("captureRequest", 1);
    ASSERT_EQ(photos.size(), 1) << "no camera answers at once";
    EXPECT_FALSE(photos.at(0).at(0).toBool());
    preview->setProperty("captureRequest", 1);
    EXPECT_EQ(photos.size(), 1) << "a repeated count takes nothing";
    shoot(preview.get(), "camera-none");
}

TEST(CaptureRequests, StartingCountIsHandledThenEachHigherOne)
{
    CaptureRequests r;
    EXPECT_FALSE(r.due(3)) << "the host's count before the preview";
    EXPECT_TRUE(r.due(4));
    EXPECT_TRUE(r.due(5));
    EXPECT_FALSE(r.due(5));
    EXPECT_FALSE(r.due(1));
    EXPECT_FALSE(r.due(5));
    EXPECT_TRUE(r.due(6));

    FakeCamera camera;
    CameraMirror::setCamera(&camera);
    {
        CameraMirror mirror;
        QList<bool> results;
        QObject::connect(&mirror, &CameraMirror::photoCaptured, [&](bool ok, const QByteArray&) { results << ok; });
        mirror.setCaptureRequest(0);
        mirror.setCaptureRequest(1);
        mirror.setCaptureRequest(2);
        camera.finish(QByteArray("\xff\xd8jpeg"));
        EXPECT_EQ(results, (QList<bool>{true})) << "one answered, one waiting";
        EXPECT_EQ(camera.state->open, 1);
    }
    EXPECT_EQ(camera.state->open, 0) << "the camera runs as long as the preview";
    EXPECT_FALSE(camera.finish(QByteArray("late"))) << "a photo after the preview is gone is dropped";
    CameraMirror::setCamera(nullptr);
}

} // namespace
