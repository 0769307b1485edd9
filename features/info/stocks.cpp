#include "features/info/stocks.h"

#include "platform/base/jsontext.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

namespace tarvio::stocks {

namespace {

using json = nlohmann::json;

const json* member(const json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<double> numberAt(const json& object, const char* key)
{
    const json* v = member(object, key);
    if (!v || !v->is_number())
        return std::nullopt;
    return v->get<double>();
}

std::optional<QString> stringAt(const json& object, const char* key)
{
    const json* v = member(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    return QString::fromStdString(v->get<std::string>());
}

std::vector<double> closes(const json& result)
{
    std::vector<double> out;
    const json* indicators = member(result, "indicators");
    const json* quote = indicators ? member(*indicators, "quote") : nullptr;
    if (!quote || !quote->is_array() || quote->empty() || !quote->front().is_object())
        return out;
    const json* close = member(quote->front(), "close");
    if (!close || !close->is_array())
        return out;
    for (const json& v : *close) {
        if (!v.is_number())
            continue;
        const double d = v.get<double>();
        if (std::isfinite(d) && d >= 0)
            out.push_back(d);
    }
    return out;
}

bool finiteThreshold(const json& entry, const char* key, std::optional<double>& out)
{
    const json* v = member(entry, key);
    if (!v || v->is_null())
        return true;
    if (!v->is_number())
        return false;
    const double d = v->get<double>();
    if (!std::isfinite(d))
        return false;
    out = d;
    return true;
}

} // namespace

std::optional<QString> validSymbol(const QString& typed)
{
    const QString symbol = typed.toUpper().trimmed();
    // Characters as the user sees them: every allowed one is one code unit,
    // so a longer text of code units fails the character test anyway.
    if (symbol.isEmpty() || symbol.size() > maximumSymbolLength)
        return std::nullopt;
    bool letterOrDigit = false;
    for (const QChar c : symbol) {
        const char16_t u = c.unicode();
        const bool alnum = (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!alnum && u != '-' && u != '^' && u != '.' && u != '=')
            return std::nullopt;
        letterOrDigit = letterOrDigit || alnum;
    }
    if (!letterOrDigit)
        return std::nullopt;
    return symbol;
}

QUrl chartURL(const QUrl& base, const QString& symbol)
{
    QUrl url = base;
    url.setPath(QStringLiteral("/v8/finance/chart/") + symbol);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("interval"), QStringLiteral("1d"));
    query.addQueryItem(QStringLiteral("range"), QStringLiteral("1mo"));
    url.setQuery(query);
    return url;
}

ParseResult parseQuote(const QByteArray& body, const QString& expected)
{
    const QString unavailable = QString::fromLatin1(unavailableText);
    const auto doc = jsontext::parse(std::string_view(body.constData(), std::size_t(body.size())));
    if (!doc)
        return QString::fromLatin1(notJSONText);
    const json* chart = member(*doc, "chart");
    const json* results = chart ? member(*chart, "result") : nullptr;
    if (!results || !results->is_array() || results->empty())
        return unavailable;
    for (const json& r : *results)
        if (!r.is_object())
            return unavailable;
    const json& result = results->front();
    const json* meta = member(result, "meta");
    if (!meta || !meta->is_object())
        return unavailable;

    StockQuote quote;
    const auto symbol = stringAt(*meta, "symbol");
    if (!symbol || symbol->toUpper() != expected.toUpper())
        return unavailable;
    const auto price = numberAt(*meta, "regularMarketPrice");
    if (!price || !std::isfinite(*price) || *price < 0)
        return unavailable;
    const auto time = numberAt(*meta, "regularMarketTime");
    // Beyond the year 9999 a date is no date.
    if (!time || !std::isfinite(*time) || *time <= 0 || *time > 253'402'300'799.0)
        return unavailable;
    quote.symbol = *symbol;
    quote.price = *price;
    quote.updated = QDateTime::fromMSecsSinceEpoch(qint64(*time * 1000.0), Qt::UTC);
    std::optional<double> previous = numberAt(*meta, "chartPreviousClose");
    if (!previous)
        previous = numberAt(*meta, "previousClose");
    quote.previous = previous && std::isfinite(*previous) ? *previous : *price;
    quote.points = closes(result);
    quote.name = stringAt(*meta, "longName").value_or(stringAt(*meta, "shortName").value_or(*symbol));
    quote.currency = stringAt(*meta, "currency").value_or(QString());
    return quote;
}

std::optional<QList<StockItem>> decodeWatchlist(const QByteArray& bytes)
{
    const auto doc = jsontext::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!doc || !doc->is_array() || doc->size() > std::size_t(maximumItems))
        return std::nullopt;
    QList<StockItem> items;
    for (const json& entry : *doc) {
        const auto symbol = stringAt(entry, "symbol");
        const auto name = stringAt(entry, "name");
        if (!symbol || !name || validSymbol(*symbol) != *symbol)
            return std::nullopt;
        StockItem item{*symbol, *name, std::nullopt, std::nullopt};
        if (!finiteThreshold(entry, "above", item.above) || !finiteThreshold(entry, "below", item.below))
            return std::nullopt;
        items.append(std::move(item));
    }
    return items;
}

QByteArray encodeWatchlist(const QList<StockItem>& items)
{
    json out = json::array();
    for (const StockItem& item : items) {
        json entry = {{"symbol", item.symbol.toStdString()}, {"name", item.name.toStdString()}};
        if (item.above)
            entry["above"] = *item.above;
        if (item.below)
            entry["below"] = *item.below;
        out.push_back(std::move(entry));
    }
    return QByteArray::fromStdString(out.dump(-1, ' ', false, json::error_handler_t::replace));
}

bool crossesThreshold(const StockItem& item, double previous, double price)
{
    if (!std::isfinite(previous) || !std::isfinite(price))
        return false;
    const bool rise = item.above && *item.above > previous && *item.above <= price;
    const bool fall = item.below && *item.below < previous && *item.below >= price;
    return rise || fall;
}

double changePercent(const StockQuote& quote)
{
    return quote.previous > 0 ? (quote.price - quote.previous) / quote.previous * 100.0 : 0.0;
}

bool trendUp(const StockQuote& quote) { return quote.previous <= 0 || changePercent(quote) >= 0; }

QString changeText(const StockQuote& quote) { return QString::asprintf("%+.2f%%", changePercent(quote)); }

QString priceText(const StockQuote& quote, const QLocale& locale)
{
    return locale.toString(quote.price, 'f', 2) + QLatin1Char(' ') + quote.currency;
}

QString alertDetail(const StockQuote& quote, const QLocale& locale)
{
    return locale.toString(quote.price, 'g', QLocale::FloatingPointShortest) + QLatin1Char(' ') + quote.currency;
}

std::vector<QPointF> sparkline(const std::vector<double>& points, double width, double height)
{
    std::vector<QPointF> out;
    if (points.empty())
        return out;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end());
    const double min = *lo;
    const double range = std::max(*hi - min, 0.01);
    const double n = double(points.size());
    out.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double x = n > 1 ? double(i) / (n - 1) * width : 0.0;
        out.emplace_back(x, height * (1.0 - (points[i] - min) / range));
    }
    return out;
}

QString thresholdText(std::optional<double> value, const QLocale& locale)
{
    if (!value)
        return {};
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(*value, 'f', 6);
    const QString point = plain.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

ThresholdCommit commitThreshold(const QString& draft)
{
    QString text;
    for (const QChar c : draft)
        if (!c.isSpace())
            text.append(c);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.isEmpty())
        return {ThresholdCommit::Kind::clear, 0};
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!decimal.match(text).hasMatch())
        return {};
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0)
        return {};
    return {ThresholdCommit::Kind::set, v};
}

} // namespace tarvio::stocks
