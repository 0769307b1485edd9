// The stock watchlist: the ticker rule, chart answers, the stored list, the
// refresh with its alerts, cancellation and removals on fakes, adding,
// thresholds in two locales, the tab's rows and the page's add; and one
// quote over HTTP against a server on 127.0.0.1.
#include "features/info/qml/stocksmodel.h"
#include "features/info/stocks.h"
#include "features/info/stockservice.h"
#include "model/fake/fakeislandcontext.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehttptransport.h"
#include "platform/fake/memorydefaults.h"
#include "platform/linux/qthttptransport.h"
#include "tests/support/fakehttpserver.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tarvio;
using namespace tarvio::stocks;

namespace {

QByteArray chart(const char* symbol, double price, const char* extra = "", const char* indicators = "")
{
    return QByteArray(R"({"chart":{"result":[{"meta":{"symbol":")") + symbol + R"(","regularMarketPrice":)" +
           QByteArray::number(price, 'g', 17) + R"(,"regularMarketTime":1700000000)" + extra + "}" + indicators +
           "}]}}";
}

const QString unavailable = QString::fromLatin1(unavailableText);

TEST(StockRules, SymbolRule)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"  aapl ", "AAPL"},        {" brk.b ", "BRK.B"}, {"^gspc", "^GSPC"},   {"eurusd=x", "EURUSD=X"},
        {"btc-usd", "BTC-USD"},     {"AAPL.B", "AAPL.B"}, {"A B", std::nullopt}, {"ÄBC", std::nullopt},
        {"TICKER_1", std::nullopt}, {"A/B", std::nullopt}, {"", std::nullopt},   {"   ", std::nullopt},
        {"..", std::nullopt},       {".", std::nullopt},   {"-^=", std::nullopt}, {"ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", std::nullopt},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(validSymbol(QString::fromUtf8(typed)), expected) << typed;
}

TEST(StockRules, ChartAddress)
{
    const QUrl url = chartURL(QUrl(QStringLiteral("https://quotes.example")), QStringLiteral("^GSPC"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://quotes.example/v8/finance/chart/%5EGSPC?interval=1d&range=1mo"));
}

TEST(StockRules, ChartAnswers)
{
    const QByteArray closes = R"(,"indicators":{"quote":[{"close":[1.5,null,2.0,-1,"x"]}]})";
    const auto ok = parseQuote(chart("aapl", 101.5, R"(,"chartPreviousClose":100,"longName":"Apple","currency":"USD")", closes.constData()),
                               QStringLiteral("AAPL"));
    ASSERT_TRUE(std::holds_alternative<StockQuote>(ok));
    const auto& q = std::get<StockQuote>(ok);
    EXPECT_EQ(q.symbol, QStringLiteral("aapl")) << "the symbol as the service wrote it";
    EXPECT_EQ(q.name, QStringLiteral("Apple"));
    EXPECT_EQ(q.currency, QStringLiteral("USD"));
    EXPECT_EQ(q.previous, 100);
    EXPECT_EQ(q.points, (std::vector<double>{1.5, 2.0}));
    EXPECT_EQ(q.updated.toSecsSinceEpoch(), 1700000000);

    const auto plain = std::get<StockQuote>(parseQuote(chart("MSFT", 7, R"(,"shortName":"Micro")"), QStringLiteral("MSFT")));
    EXPECT_EQ(plain.previous, 7) << "no previous close falls back to the price";
    EXPECT_TRUE(plain.points.empty()) << "no indicators, no points, still a quote";
    EXPECT_EQ(plain.name, QStringLiteral("Micro"));
    EXPECT_EQ(std::get<StockQuote>(parseQuote(chart("MSFT", 0), QStringLiteral("msft"))).name, QStringLiteral("MSFT"));
    EXPECT_EQ(std::get<StockQuote>(parseQuote(chart("X", 5, R"(,"previousClose":4)"), QStringLiteral("X"))).previous, 4);

    const std::pair<QByteArray, QString> failures[] = {
        {chart("MSFT", 1), unavailable},  // another instrument
        {chart("AAPL", -1), unavailable}, // negative price
        {R"({"chart":{"result":[{"meta":{"symbol":"AAPL","regularMarketPrice":1}}]}})", unavailable}, // no time
        {R"({"chart":{"result":[{"meta":{"symbol":"AAPL","regularMarketPrice":1,"regularMarketTime":0}}]}})", unavailable},
        {R"({"chart":{"result":[]}})", unavailable},
        {R"({"chart":{"result":[1]}})", unavailable},
        {R"({"chart":{}})", unavailable},
        {R"([])", unavailable},
        {"not json", QString::fromLatin1(notJSONText)},
    };
    for (const auto& [body, error] : failures) {
        const auto r = parseQuote(body, QStringLiteral("AAPL"));
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << body.constData();
        EXPECT_EQ(std::get<QString>(r), error) << body.constData();
    }
}

TEST(StockRules, StoredWatchlist)
{
    const QList<StockItem> items = {{QStringLiteral("AAPL"), QStringLiteral("Apple"), 200, std::nullopt},
                                    {QStringLiteral("BTC-USD"), QStringLiteral("Bitcoin"), std::nullopt, 3.5}};
    const QByteArray bytes = encodeWatchlist(items);
    EXPECT_FALSE(bytes.contains("\"below\":null")) << "absent thresholds leave their key out";
    EXPECT_EQ(decodeWatchlist(bytes), items);
    const char* unreadable[] = {R"([{"symbol":"AAPL"}])", R"([{"symbol":"..","name":"x"}])", R"([{"symbol":"aapl","name":"x"}])",
                                R"([{"symbol":"A","name":"x","above":"1"}])", R"({})", "garbage"};
    for (const char* stored : unreadable)
        EXPECT_FALSE(decodeWatchlist(stored)) << stored;
}

TEST(StockRules, AlertsCrossStrictly)
{
    const StockItem above{QStringLiteral("A"), {}, 100, std::nullopt};
    const StockItem below{QStringLiteral("A"), {}, std::nullopt, 100};
    EXPECT_TRUE(crossesThreshold(above, 99, 101));
    EXPECT_TRUE(crossesThreshold(above, 99, 100));
    EXPECT_FALSE(crossesThreshold(above, 101, 102));
    EXPECT_FALSE(crossesThreshold(above, 100, 101)) << "the threshold must lie strictly above the previous price";
    EXPECT_TRUE(crossesThreshold(below, 101, 99));
    EXPECT_FALSE(crossesThreshold(below, 100, 99));
    EXPECT_FALSE(crossesThreshold(above, std::nan(""), 101));
}

TEST(StockRules, RowFiguresAndSparkline)
{
    StockQuote q;
    q.price = 101.5;
    q.previous = 100;
    EXPECT_EQ(changeText(q), QStringLiteral("+1.50%"));
    EXPECT_TRUE(trendUp(q));
    q.price = 99;
    EXPECT_EQ(changeText(q), QStringLiteral("-1.00%"));
    EXPECT_FALSE(trendUp(q));
    q.previous = 0;
    EXPECT_EQ(changeText(q), QStringLiteral("+0.00%"));
    EXPECT_TRUE(trendUp(q));
    q.price = 1234.5;
    q.currency = QStringLiteral("EUR");
    EXPECT_EQ(priceText(q, QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("1.234,50 EUR"));

    EXPECT_TRUE(sparkline({}, 60, 28).empty());
    EXPECT_EQ(sparkline({5}, 60, 28).size(), 1u);
    const auto flat = sparkline({5, 5}, 60, 28);
    EXPECT_EQ(flat, (std::vector<QPointF>{{0, 28}, {60, 28}})) << "a flat series runs along the bottom";
    const auto line = sparkline({1, 3, 2}, 60, 28);
    EXPECT_EQ(line, (std::vector<QPointF>{{0, 28}, {30, 0}, {60, 14}}));
}

TEST(StockRules, ThresholdTextsInTwoLocales)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates), de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(thresholdText(std::nullopt, us), QString());
    EXPECT_EQ(thresholdText(150, us), QStringLiteral("150"));
    EXPECT_EQ(thresholdText(12.5, us), QStringLiteral("12.5"));
    EXPECT_EQ(thresholdText(12.5, de), QStringLiteral("12,5"));
    EXPECT_EQ(thresholdText(0.1234567, us), QStringLiteral("0.123457"));
    EXPECT_EQ(thresholdText(12345.5, de), QStringLiteral("12345,5")) << "no grouping";
    using K = ThresholdCommit::Kind;
    const std::pair<const char*, ThresholdCommit> cases[] = {
        {"12,5", {K::set, 12.5}},   {"1 000", {K::set, 1000}}, {" 150 ", {K::set, 150}}, {"", {K::clear, 0}},
        {"  ", {K::clear, 0}},      {"0", {}},                 {"-5", {}},              {"abc", {}},
        {"1,234.5", {}},            {"inf", {}},               {"nan", {}},             {"1e999", {}},
        {"0x10", {}},
    };
    for (const auto& [draft, expected] : cases)
        EXPECT_EQ(commitThreshold(QString::fromUtf8(draft)), expected) << draft;
    // What the German field shows reads back as the same number.
    EXPECT_EQ(commitThreshold(thresholdText(12.5, de)).value, 12.5);
}

class StocksTest : public testing::Test {
protected:
    void SetUp() override { island.record.hiddenTabs.removeAll(QStringLiteral("Stocks")); }

    StockService& make()
    {
        service = std::make_unique<StockService>(clock, defaults, island, &http);
        return *service;
    }
    void store(const QList<StockItem>& items)
    {
        defaults.setData(QString::fromLatin1(StockService::storageKey), encodeWatchlist(items));
    }
    static StockItem item(const char* symbol, std::optional<double> above = {}, std::optional<double> below = {})
    {
        return {QString::fromLatin1(symbol), QString::fromLatin1(symbol) + QStringLiteral(" Inc"), above, below};
    }
    // Answers the oldest open request with a price for its symbol.
    bool answer(double price)
    {
        for (const auto& call : http.calls) {
            if (!call->done || call->cancelled)
                continue;
            const QString symbol = call->request.url.path().section(QLatin1Char('/'), -1);
            return http.reply(200, chart(symbol.toLatin1().constData(), price));
        }
        return false;
    }
    // Answers the open request for one symbol.
    bool answerFor(const char* symbol, double price)
    {
        std::size_t index = 0;
        for (const auto& call : http.calls) {
            if (!call->done || call->cancelled)
                continue;
            if (call->request.url.path().endsWith(QLatin1Char('/') + QString::fromLatin1(symbol)))
                return http.finish(HttpReply{200, chart(symbol, price), {}}, index);
            ++index;
        }
        return false;
    }
    int open() const
    {
        return int(std::count_if(http.calls.begin(), http.calls.end(),
                                 [](const auto& c) { return c->done && !c->cancelled; }));
    }

    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    FakeHttpTransport http;
    std::unique_ptr<StockService> service;
};

TEST_F(StocksTest, RefreshAlertsOncePerCrossing)
{
    store({item("AAPL", 100), item("MSFT")});
    StockService& s = make();
    s.sync();
    EXPECT_TRUE(s.busy());
    ASSERT_EQ(open(), 1) << "one request at a time";
    EXPECT_EQ(http.calls[0]->request.headers.at(0).second, QByteArray("Tarvio/0.4.0"));
    EXPECT_EQ(http.calls[0]->request.timeoutMs, 15000);
    ASSERT_TRUE(answer(101)) << "the first quote is beyond the threshold";
    ASSERT_TRUE(answer(5));
    EXPECT_FALSE(s.busy());
    EXPECT_TRUE(island.banners.isEmpty()) << "the first quote after start never alerts";

    const double prices[] = {99, 101, 102, 99, 100};
    const int bannersAfter[] = {0, 1, 1, 1, 2};
    for (int i = 0; i < 5; ++i) {
        clock.advance(StockService::refreshPeriod);
        ASSERT_TRUE(answer(prices[i]));
        ASSERT_TRUE(answer(5));
        EXPECT_EQ(island.banners.size(), bannersAfter[i]) << prices[i];
    }
    const IslandBanner& b = island.banners.first();
    EXPECT_EQ(b.title, QStringLiteral("AAPL"));
    EXPECT_EQ(b.symbol, QStringLiteral("chart.line.uptrend.xyaxis"));
    EXPECT_FALSE(b.isWarning);
    EXPECT_TRUE(b.detail.endsWith(QLatin1Char(' '))) << "no currency leaves a trailing space";
}

TEST_F(StocksTest, RefreshSkipsWhenLockedBusyOrEmpty)
{
    StockService& empty = make();
    empty.refresh();
    EXPECT_FALSE(empty.busy());
    store({item("AAPL")});
    StockService& s = make();
    island.locked = true;
    s.refresh();
    EXPECT_TRUE(http.calls.empty());
    island.locked = false;
    s.refresh();
    s.refresh();
    EXPECT_EQ(http.calls.size(), 1u) << "refreshes never overlap";
}

TEST_F(StocksTest, FailuresAreRecordedAndTheRefreshGoesOn)
{
    store({item("AAPL"), item("MSFT"), item("TSLA")});
    StockService& s = make();
    s.refresh();
    ASSERT_TRUE(http.fail({HttpFailure::Kind::Transport, QStringLiteral("offline")}));
    ASSERT_TRUE(http.reply(500, {}));
    ASSERT_TRUE(answer(3));
    EXPECT_EQ(s.error(), unavailable) << "the last failure's text stays after a later success";
    EXPECT_EQ(s.quotes().size(), 1);
    EXPECT_FALSE(s.busy());
}

TEST_F(StocksTest, AnEntryRemovedMidRefreshIsDropped)
{
    store({item("AAPL", 100), item("MSFT")});
    StockService& s = make();
    s.refresh();
    answer(99);
    answer(1);
    s.refresh();
    s.remove(QStringLiteral("AAPL"));
    ASSERT_TRUE(answer(150));
    EXPECT_TRUE(island.banners.isEmpty()) << "no banner for a removed entry";
    EXPECT_EQ(s.quotes().value(QStringLiteral("AAPL")).price, 99) << "its answer is dropped";
}

TEST_F(StocksTest, ACancelledRefreshWritesNothing)
{
    store({item("AAPL", 100)});
    StockService& s = make();
    s.sync();
    answer(99);
    clock.advance(StockService::refreshPeriod);
    ASSERT_EQ(open(), 1);
    auto stale = http.calls.back();
    auto staleDone = stale->done; // as a transport that answers after a cancel would
    s.stop();
    EXPECT_FALSE(s.busy());
    s.sync();
    ASSERT_TRUE(s.busy());
    staleDone(HttpReply{200, chart("AAPL", 101), {}});
    EXPECT_TRUE(s.busy()) << "the late answer leaves the running refresh alone";
    EXPECT_EQ(open(), 1) << "and starts no request of its own";
    answer(101);
    EXPECT_EQ(island.banners.size(), 1) << "one crossing, one banner";
    EXPECT_FALSE(s.busy());
}

TEST_F(StocksTest, SchedulingFollowsTheTabAndThresholds)
{
    store({item("AAPL")});
    island.record.hiddenTabs.append(QStringLiteral("Stocks"));
    StockService& s = make();
    s.sync();
    EXPECT_FALSE(s.running());
    EXPECT_TRUE(http.calls.empty());
    s.setThreshold(QStringLiteral("AAPL"), true, 10);
    EXPECT_TRUE(s.running()) << "the first threshold starts the refresh";
    EXPECT_EQ(http.calls.size(), 1u);
    answer(5);
    s.sync();
    EXPECT_EQ(http.calls.size(), 1u) << "a repeated sync neither refreshes nor restarts";
    s.setThreshold(QStringLiteral("AAPL"), true, std::nullopt);
    EXPECT_FALSE(s.running()) << "the last one cleared stops it";
}

TEST_F(StocksTest, Adding)
{
    StockService& s = make();
    QString result = QStringLiteral("pending");
    const auto done = [&result](const QString& e) { result = e; };
    s.add(QStringLiteral(" aapl "), done);
    ASSERT_EQ(http.calls.size(), 1u);
    answer(10);
    EXPECT_EQ(result, QString());
    ASSERT_EQ(s.items().size(), 1);
    EXPECT_EQ(s.items()[0].symbol, QStringLiteral("AAPL"));
    EXPECT_EQ(s.items()[0].name, QStringLiteral("AAPL")) << "the quote's name";
    EXPECT_TRUE(defaults.contains(QString::fromLatin1(StockService::storageKey)));

    s.setThreshold(QStringLiteral("AAPL"), false, 5);
    s.add(QStringLiteral("AAPL"), done);
    ASSERT_TRUE(answer(12));
    EXPECT_EQ(s.items().size(), 1) << "a listed symbol keeps its entry";
    EXPECT_EQ(s.items()[0].below, 5.0);
    EXPECT_EQ(s.quotes().value(QStringLiteral("AAPL")).price, 12) << "and refreshes its quote";

    s.add(QStringLiteral("MSFT"), done);
    http.fail({HttpFailure::Kind::TimedOut, QStringLiteral("timed out")});
    EXPECT_EQ(result, QStringLiteral("timed out"));
    EXPECT_EQ(s.items().size(), 1);

    s.add(QStringLiteral("A B"), done);
    EXPECT_EQ(result, unavailable);
    QList<StockItem> full;
    for (int i = 0; i < maximumItems; ++i)
        full.append(item(QStringLiteral("S%1").arg(i).toLatin1().constData()));
    store(full);
    StockService& f = make();
    const auto before = http.calls.size();
    f.add(QStringLiteral("NEW"), done);
    EXPECT_EQ(result, unavailable);
    EXPECT_EQ(http.calls.size(), before) << "a full list asks nothing";
}

TEST_F(StocksTest, UnreadableListIsKeptAsideBeforeASave)
{
    const QByteArray damaged = R"([{"symbol":"AAPL"}])";
    defaults.setData(QString::fromLatin1(StockService::storageKey), damaged);
    StockService& s = make();
    EXPECT_TRUE(s.items().isEmpty());
    EXPECT_EQ(defaults.dataValue(QString::fromLatin1(StockService::storageKey)), damaged) << "untouched until a save";
    s.add(QStringLiteral("MSFT"), [](const QString&) {});
    answer(1);
    EXPECT_EQ(defaults.dataValue(QString::fromLatin1(StockService::unreadableKey)), damaged);
    EXPECT_EQ(decodeWatchlist(*defaults.dataValue(QString::fromLatin1(StockService::storageKey)))->size(), 1);
}

TEST_F(StocksTest, ViewsAndPage)
{
    store({item("AAPL"), item("MSFT")});
    StockService& s = make();
    QString opened;
    StocksModel model(island, s, [&opened](const QString& page) { opened = page; });
    EXPECT_EQ(model.footer(), QString()) << "no quotes, no footer";
    ASSERT_EQ(model.rowList().size(), 2);
    EXPECT_FALSE(model.rowList()[0].hasQuote);
    EXPECT_TRUE(model.rowList()[0].first);
    model.appeared();
    answer(10);
    answer(20);
    EXPECT_TRUE(model.rowList()[0].hasQuote);
    EXPECT_TRUE(model.footer().contains(QStringLiteral("Market data may be delayed")));
    model.moveUp(QStringLiteral("MSFT"));
    EXPECT_EQ(s.items()[0].symbol, QStringLiteral("MSFT"));
    EXPECT_EQ(decodeWatchlist(*defaults.dataValue(QString::fromLatin1(StockService::storageKey)))->at(0).symbol,
              QStringLiteral("MSFT"));
    model.remove(QStringLiteral("AAPL"));
    model.remove(QStringLiteral("MSFT"));
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(model.footer(), QString()) << "quotes of removed entries do not count";
    model.openSettings();
    EXPECT_EQ(opened, QStringLiteral("Stocks"));

    island.record.hiddenTabs = {QStringLiteral("Stocks"), QStringLiteral("Stocks")};
    model.setTabShown(true);
    EXPECT_FALSE(island.record.hiddenTabs.contains(QStringLiteral("Stocks")));
    model.setTabShown(false);
    EXPECT_EQ(island.record.hiddenTabs.count(QStringLiteral("Stocks")), 1);

    StocksPage page;
    page.setModel(&model);
    EXPECT_FALSE(page.canAdd());
    page.add(); // Return in an empty field
    EXPECT_EQ(page.error(), unavailable);
    page.setTicker(QStringLiteral("tsla"));
    page.add();
    EXPECT_TRUE(page.adding());
    EXPECT_FALSE(page.canAdd());
    const auto calls = http.calls.size();
    page.add();
    EXPECT_EQ(http.calls.size(), calls) << "a second Return during an add does nothing";
    ASSERT_TRUE(answerFor("TSLA", 3));
    EXPECT_EQ(page.ticker(), QString());
    EXPECT_EQ(page.error(), QString());
    page.setTicker(QStringLiteral("NOPE"));
    page.add();
    http.finish(HttpReply{404, {}, {}}, std::size_t(open() - 1));
    EXPECT_EQ(page.ticker(), QStringLiteral("NOPE")) << "a failed add keeps the text";
    EXPECT_EQ(page.error(), unavailable);

    EXPECT_EQ(model.commitThreshold(QStringLiteral("TSLA"), true, QStringLiteral("abc")).value(QStringLiteral("invalid")), true);
    EXPECT_EQ(s.threshold(QStringLiteral("TSLA"), true), std::nullopt);
    model.commitThreshold(QStringLiteral("TSLA"), true, QStringLiteral("150.0"));
    EXPECT_EQ(s.threshold(QStringLiteral("TSLA"), true), 150.0);
}

TEST(StocksOverHttp, OneQuoteAgainstALocalServer)
{
    test::FakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse(QStringLiteral("/v8/finance/chart/BTC-USD"), {200, {}, chart("BTC-USD", 42000.5)});
    FakeClock clock;
    MemoryDefaults defaults;
    FakeIslandContext island;
    defaults.setString(QString::fromLatin1(StockService::hostKey), server.url(QStringLiteral("/")).toString().chopped(1));
    QtHttpTransport http;
    StockService s(clock, defaults, island, &http);
    QString result = QStringLiteral("pending");
    s.add(QStringLiteral("btc-usd"), [&result](const QString& e) { result = e; });
    QSignalSpy changed(&s, &StockService::changed);
    for (int i = 0; i < 100 && result == QStringLiteral("pending"); ++i)
        changed.wait(100);
    EXPECT_EQ(result, QString());
    EXPECT_EQ(s.quotes().value(QStringLiteral("BTC-USD")).price, 42000.5);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].target, QByteArray("/v8/finance/chart/BTC-USD?interval=1d&range=1mo"));
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), QByteArray("Tarvio/0.4.0"));
}

} // namespace
