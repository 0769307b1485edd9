#include "features/info/stockservice.h"

#include "features/info/weatherrequests.h"
#include "model/tarviosettings.h"
#include "model/unreadablevalue.h"
#include "platform/defaults.h"
#include "platform/httptransport.h"

#include <QLocale>

namespace tarvio {

using namespace stocks;

StockService::StockService(Clock& clock, Defaults& defaults, IslandContext& island, HttpTransport* http,
                           QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults)
    , m_island(island)
    , m_http(http)
{
    load();
}

StockService::~StockService() = default;

void StockService::load()
{
    const auto stored = m_defaults.value(QString::fromLatin1(storageKey));
    if (!stored)
        return;
    const auto bytes = stored->toData();
    const auto items = bytes ? decodeWatchlist(*bytes) : std::nullopt;
    if (items)
        m_items = *items;
    else
        m_storedUnreadable = true;
}

void StockService::save()
{
    const QByteArray bytes = encodeWatchlist(m_items);
    if (m_storedUnreadable) {
        // What we could not read is kept before it is replaced.
        if (const auto old = m_defaults.value(QString::fromLatin1(storageKey)))
            setAside(m_defaults, QString::fromLatin1(unreadableKey), *old);
        m_storedUnreadable = false;
    }
    m_defaults.setData(QString::fromLatin1(storageKey), bytes);
    Q_EMIT changed();
    sync();
}

void StockService::sync()
{
    const bool tabHidden = m_island.settings().hiddenTabs.contains(QStringLiteral("Stocks"));
    const bool anyAlert =
        std::any_of(m_items.begin(), m_items.end(), [](const StockItem& i) { return i.above || i.below; });
    if (tabHidden && !anyAlert) {
        stop();
        return;
    }
    if (m_timer.isActive())
        return;
    refresh();
    m_timer.repeat(m_clock, refreshPeriod, [this] { refresh(); });
}

void StockService::stop()
{
    ++m_generation;
    m_refreshCall.reset();
    m_pending.clear();
    m_timer.cancel();
    if (m_busy) {
        m_busy = false;
        Q_EMIT changed();
    }
}

void StockService::refresh()
{
    if (m_busy || m_island.screenIsLocked() || m_items.isEmpty())
        return;
    m_busy = true;
    m_error.clear();
    m_pending.clear();
    for (const StockItem& item : m_items)
        m_pending.append(item.symbol);
    m_next = 0;
    Q_EMIT changed();
    fetchNext(m_generation);
}

void StockService::fetchNext(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    if (m_next >= m_pending.size()) {
        m_refreshCall.reset();
        m_pending.clear();
        m_busy = false;
        Q_EMIT changed();
        return;
    }
    const QString symbol = m_pending.at(m_next++);
    auto call = fetch(symbol, [this, generation, symbol](ParseResult result) {
        received(generation, symbol, std::move(result));
    });
    // A fetch that failed at once has already moved on.
    if (call && generation == m_generation)
        m_refreshCall = std::move(call);
}

void StockService::received(std::uint64_t generation, const QString& symbol, ParseResult result)
{
    // A cancelled refresh's answer: the refresh that follows owns the state.
    if (generation != m_generation)
        return;
    if (auto* quote = std::get_if<StockQuote>(&result)) {
        const auto it = std::find_if(m_items.begin(), m_items.end(),
                                     [&symbol](const StockItem& i) { return i.symbol == symbol; });
        if (it != m_items.end()) {
            alertIfCrossed(*it, *quote);
            m_quotes.insert(symbol, *quote);
            Q_EMIT changed();
        }
    } else {
        m_error = std::get<QString>(result);
        Q_EMIT changed();
    }
    fetchNext(generation);
}

void StockService::alertIfCrossed(const StockItem& item, const StockQuote& quote)
{
    const auto old = m_quotes.constFind(item.symbol);
    if (old == m_quotes.constEnd() || !crossesThreshold(item, old->price, quote.price))
        return;
    IslandBanner banner;
    banner.title = item.symbol;
    banner.detail = alertDetail(quote, QLocale());
    banner.symbol = QString::fromLatin1(alertSymbol);
    m_island.showBanner(std::move(banner), false);
}

std::unique_ptr<HttpCall> StockService::fetch(const QString& typed, std::function<void(ParseResult)> done)
{
    const auto symbol = validSymbol(typed);
    const auto base = weather::serviceBase(
        m_defaults.stringValue(QString::fromLatin1(hostKey)).value_or(QString::fromLatin1(defaultHost)));
    if (!symbol || !base || !m_http) {
        done(QString::fromLatin1(unavailableText));
        return nullptr;
    }
    HttpRequest request;
    request.url = chartURL(*base, *symbol);
    request.timeoutMs = requestTimeoutMs;
    request.maxBodyBytes = maximumBodyBytes;
    request.headers = {{"User-Agent", userAgent}};
    return m_http->send(request, [done = std::move(done), expected = *symbol](HttpResult result) {
        if (const auto* failure = std::get_if<HttpFailure>(&result)) {
            done(failure->kind == HttpFailure::Kind::TooLarge || failure->message.isEmpty()
                     ? QString::fromLatin1(unavailableText)
                     : failure->message);
            return;
        }
        const auto& reply = std::get<HttpReply>(result);
        if (reply.status != 200 || reply.body.size() > maximumBodyBytes) {
            done(QString::fromLatin1(unavailableText));
            return;
        }
        done(parseQuote(reply.body, expected));
    });
}

void StockService::add(const QString& typed, std::function<void(const QString&)> done)
{
    const auto symbol = validSymbol(typed);
    if (!symbol || m_items.size() >= maximumItems) {
        done(QString::fromLatin1(unavailableText));
        return;
    }
    const std::uint64_t id = ++m_addCount;
    auto call = fetch(*symbol, [this, id, symbol = *symbol, done](ParseResult result) {
        // The call's owner goes at the end, after everything it captured is used.
        auto self = m_adds.extract(id);
        if (const auto* failure = std::get_if<QString>(&result)) {
            done(*failure);
            return;
        }
        const StockQuote& quote = std::get<StockQuote>(result);
        const bool listed =
            std::any_of(m_items.begin(), m_items.end(), [&symbol](const StockItem& i) { return i.symbol == symbol; });
        if (!listed) {
            if (m_items.size() >= maximumItems) {
                done(QString::fromLatin1(unavailableText));
                return;
            }
            m_items.append({symbol, quote.name, std::nullopt, std::nullopt});
        }
        m_quotes.insert(symbol, quote);
        save();
        done(QString());
    });
    if (call)
        m_adds.emplace(id, std::move(call));
}

void StockService::moveUp(int index)
{
    if (index < 1 || index >= m_items.size())
        return;
    m_items.swapItemsAt(index, index - 1);
    save();
}

void StockService::remove(const QString& symbol)
{
    if (m_items.removeIf([&symbol](const StockItem& i) { return i.symbol == symbol; }) > 0)
        save();
}

std::optional<double> StockService::threshold(const QString& symbol, bool above) const
{
    for (const StockItem& item : m_items)
        if (item.symbol == symbol)
            return above ? item.above : item.below;
    return std::nullopt;
}

void StockService::setThreshold(const QString& symbol, bool above, std::optional<double> value)
{
    for (StockItem& item : m_items) {
        if (item.symbol != symbol)
            continue;
        (above ? item.above : item.below) = value;
        save();
        return;
    }
}

} // namespace tarvio
