#include "features/info/qml/stocksmodel.h"

#include "features/info/stockservice.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"

#include <QLocale>

namespace tarvio {

using namespace stocks;

namespace {

QString stocksLatin1(const char* s) { return QString::fromLatin1(s); }

std::vector<KeyedListRole<StockRow>> roles()
{
    return {
        {"symbol", [](const StockRow& r) { return r.symbol; }},
        {"name", [](const StockRow& r) { return r.name; }},
        {"badge", [](const StockRow& r) { return r.badge; }},
        {"hasQuote", [](const StockRow& r) { return r.hasQuote; }},
        {"price", [](const StockRow& r) { return r.price; }},
        {"change", [](const StockRow& r) { return r.change; }},
        {"up", [](const StockRow& r) { return r.up; }},
        {"line", [](const StockRow& r) { return r.line; }},
        {"first", [](const StockRow& r) { return r.first; }},
    };
}

} // namespace

StocksModel::StocksModel(IslandContext& island, StockService& stocks,
                         std::function<void(const QString&)> openSettingsPage, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_stocks(stocks)
    , m_openSettingsPage(std::move(openSettingsPage))
    , m_watch(island.watchSettings([this](const TarvioSettings&) { Q_EMIT changed(); }))
    , m_rows([](const StockRow& r) { return r.symbol; }, roles())
{
    connect(&stocks, &StockService::changed, this, &StocksModel::update);
    update();
}

void StocksModel::update()
{
    m_rows.setItems(rowsFor(m_stocks, QLocale()));
    Q_EMIT changed();
}

QList<StockRow> StocksModel::rowsFor(const StockService& stocks, const QLocale& locale)
{
    QList<StockRow> out;
    for (const StockItem& item : stocks.items()) {
        StockRow row;
        row.symbol = item.symbol;
        row.name = item.name;
        row.badge = item.symbol.left(1);
        row.first = out.isEmpty();
        if (const auto it = stocks.quotes().constFind(item.symbol); it != stocks.quotes().constEnd()) {
            row.hasQuote = true;
            row.price = priceText(*it, locale);
            row.change = changeText(*it);
            row.up = trendUp(*it);
            const auto points = sparkline(it->points, lineWidth, lineHeight);
            if (points.size() > 1)
                for (const QPointF& p : points)
                    row.line.append(p);
        }
        out.append(std::move(row));
    }
    return out;
}

bool StocksModel::empty() const { return m_stocks.items().isEmpty(); }

QString StocksModel::translate(const QString& english) const
{
    return Localizer::translate(english, m_island.settings().language);
}

QString StocksModel::errorText() const { return m_stocks.error().isEmpty() ? QString() : translate(m_stocks.error()); }

QString StocksModel::footer() const
{
    std::optional<QDateTime> newest;
    for (const StockItem& item : m_stocks.items())
        if (const auto it = m_stocks.quotes().constFind(item.symbol); it != m_stocks.quotes().constEnd())
            if (!newest || it->updated > *newest)
                newest = it->updated;
    if (!newest)
        return {};
    const QLocale locale;
    const QDateTime local = newest->toLocalTime();
    return translate(QStringLiteral("Yahoo Finance · Market data may be delayed")) + QStringLiteral(" · ") +
           locale.toString(local.date(), QLocale::ShortFormat) + stocksLatin1(", ") +
           locale.toString(local.time(), QLocale::ShortFormat);
}

bool StocksModel::tabShown() const { return !m_island.settings().hiddenTabs.contains(stocksLatin1("Stocks")); }

void StocksModel::appeared() { m_stocks.refresh(); }

void StocksModel::openSettings()
{
    if (m_openSettingsPage)
        m_openSettingsPage(stocksLatin1("Stocks"));
}

void StocksModel::setTabShown(bool shown)
{
    m_island.updateSettings([shown](TarvioSettings& s) {
        s.hiddenTabs.removeAll(stocksLatin1("Stocks"));
        if (!shown)
            s.hiddenTabs.append(stocksLatin1("Stocks"));
    });
}

void StocksModel::moveUp(const QString& symbol)
{
    const auto& items = m_stocks.items();
    for (int i = 0; i < items.size(); ++i)
        if (items[i].symbol == symbol) {
            m_stocks.moveUp(i);
            return;
        }
}

void StocksModel::remove(const QString& symbol) { m_stocks.remove(symbol); }

QString StocksModel::thresholdText(const QString& symbol, bool above) const
{
    return stocks::thresholdText(m_stocks.threshold(symbol, above), QLocale());
}

QVariantMap StocksModel::commitThreshold(const QString& symbol, bool above, const QString& draft)
{
    const ThresholdCommit commit = stocks::commitThreshold(draft);
    switch (commit.kind) {
    case ThresholdCommit::Kind::clear:
        m_stocks.setThreshold(symbol, above, std::nullopt);
        return {{stocksLatin1("invalid"), false}, {stocksLatin1("draft"), draft}};
    case ThresholdCommit::Kind::set:
        m_stocks.setThreshold(symbol, above, commit.value);
        return {{stocksLatin1("invalid"), false}, {stocksLatin1("draft"), stocks::thresholdText(commit.value, QLocale())}};
    case ThresholdCommit::Kind::invalid:
        break;
    }
    return {{stocksLatin1("invalid"), true}, {stocksLatin1("draft"), draft}};
}

StocksPage::StocksPage(QObject* parent)
    : QObject(parent)
{
}

StocksModel* StocksPage::model() const { return m_model ? m_model.data() : QmlInstance<StocksModel>::get(); }

void StocksPage::setTicker(const QString& ticker)
{
    if (ticker == m_ticker)
        return;
    m_ticker = ticker;
    Q_EMIT changed();
}

QString StocksPage::error() const
{
    StocksModel* m = model();
    return m && !m_error.isEmpty() ? m->translate(m_error) : m_error;
}

void StocksPage::add()
{
    StocksModel* m = model();
    if (m_adding || !m)
        return;
    m_adding = true;
    m_error.clear();
    Q_EMIT changed();
    QPointer<StocksPage> self(this);
    m->service().add(m_ticker, [self](const QString& error) {
        if (!self)
            return;
        self->m_adding = false;
        self->m_error = error;
        if (error.isEmpty())
            self->m_ticker.clear();
        Q_EMIT self->changed();
    });
}

} // namespace tarvio
