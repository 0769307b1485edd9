#pragma once

#include "features/info/stocks.h"
#include "model/islandcontext.h"
#include "platform/clock.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

namespace tarvio {

class Defaults;
class HttpCall;
class HttpTransport;

// The stock watchlist, its latest quotes and the price alerts. It refreshes
// every minute while the Stocks tab is shown or any entry has a threshold,
// one request at a time. Main thread.
class StockService final : public QObject {
    Q_OBJECT

public:
    static constexpr auto storageKey = "tarvio.stocks";
    static constexpr auto unreadableKey = "tarvio.stocks.unreadable";
    // The quote service's host, as a setting.
    static constexpr auto hostKey = "tarvio.stocks.host";
    static constexpr auto defaultHost = "query1.finance.yahoo.com";
    static constexpr double refreshPeriod = 60;
    static constexpr int requestTimeoutMs = 15'000;
    static constexpr auto userAgent = "Tarvio/0.4.0";
    static constexpr auto alertSymbol = "chart.line.uptrend.xyaxis";

    // Without `http` every fetch fails as unavailable.
    StockService(Clock& clock, Defaults& defaults, IslandContext& island, HttpTransport* http,
                 QObject* parent = nullptr);
    ~StockService() override;

    const QList<stocks::StockItem>& items() const { return m_items; }
    const QHash<QString, stocks::StockQuote>& quotes() const { return m_quotes; }
    QString error() const { return m_error; }
    bool busy() const { return m_busy; }
    bool running() const { return m_timer.isActive(); }

    // Starts or stops the periodic refresh from the settings and the list.
    void sync();
    void stop();
    // One refresh of every quote, unless one runs or nothing may be fetched.
    void refresh();
    // Fetches the typed ticker's quote and adds the entry; `done` gets the
    // empty text on success, else the failure's description.
    void add(const QString& typed, std::function<void(const QString& error)> done);
    // Stores the list and syncs.
    void save();

    // The settings page's edits; each saves.
    void moveUp(int index);
    void remove(const QString& symbol);
    std::optional<double> threshold(const QString& symbol, bool above) const;
    void setThreshold(const QString& symbol, bool above, std::optional<double> value);

    // One quote request; `done` runs once unless the call is dropped. Null
    // when it failed at once (then `done` has run).
    std::unique_ptr<HttpCall> fetch(const QString& symbol, std::function<void(stocks::ParseResult)> done);

Q_SIGNALS:
    void changed();

private:
    void load();
    void fetchNext(std::uint64_t generation);
    void received(std::uint64_t generation, const QString& symbol, stocks::ParseResult result);
    void alertIfCrossed(const stocks::StockItem& item, const stocks::StockQuote& quote);

    Clock& m_clock;
    Defaults& m_defaults;
    IslandContext& m_island;
    HttpTransport* m_http;

    QList<stocks::StockItem> m_items;
    QHash<QString, stocks::StockQuote> m_quotes;
    QString m_error;
    bool m_busy = false;
    bool m_storedUnreadable = false;

    ClockTask m_timer;
    // The running refresh: its symbols, the next one, its request. Every
    // stop bumps the generation, so a late answer of a cancelled refresh
    // writes nothing.
    QStringList m_pending;
    int m_next = 0;
    std::unique_ptr<HttpCall> m_refreshCall;
    std::uint64_t m_generation = 0;
    // Running adds, by their own number.
    std::map<std::uint64_t, std::unique_ptr<HttpCall>> m_adds;
    std::uint64_t m_addCount = 0;
};

} // namespace tarvio
