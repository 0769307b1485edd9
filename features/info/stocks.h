#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <optional>
#include <variant>
#include <vector>

namespace tarvio::stocks {

// One watchlist entry; the symbol is its identity.
struct StockItem {
    QString symbol; // normalised
    QString name;   // outside text
    std::optional<double> above;
    std::optional<double> below;
    bool operator==(const StockItem&) const = default;
};

// The latest quote of one symbol; never stored.
struct StockQuote {
    QString symbol; // as the service wrote it
    QString name;
    QString currency;
    double price = 0;
    double previous = 0;
    QDateTime updated;
    std::vector<double> points; // oldest first
    bool operator==(const StockQuote&) const = default;
};

inline constexpr int maximumItems = 20;
inline constexpr int maximumSymbolLength = 24;
inline constexpr qint64 maximumBodyBytes = 999'999;
// The one failure the service itself detects.
inline constexpr auto unavailableText = "Quotes are unavailable. Try again later.";
inline constexpr auto notJSONText = "The answer could not be read: it is not JSON.";

// Upper case, trimmed, 1 to 24 characters of A-Z 0-9 "-^.=" with at least
// one letter or digit (so "." and ".." never become a path segment).
std::optional<QString> validSymbol(const QString& typed);

// The chart request for a normalised symbol under `base` (https://host).
QUrl chartURL(const QUrl& base, const QString& symbol);

// A quote, or the text that describes why there is none.
using ParseResult = std::variant<StockQuote, QString>;
ParseResult parseQuote(const QByteArray& body, const QString& expected);

// The stored watchlist; none when any entry cannot be read.
std::optional<QList<StockItem>> decodeWatchlist(const QByteArray& bytes);
QByteArray encodeWatchlist(const QList<StockItem>& items);

// A price alert is due when the price moved from `previous` to `price` past
// a threshold that lay strictly beyond the previous price.
bool crossesThreshold(const StockItem& item, double previous, double price);

// ---- What the views show ----

// (price − previous) ÷ previous × 100, or 0 without a positive previous close.
double changePercent(const StockQuote& quote);
// Green unless the change is negative.
bool trendUp(const StockQuote& quote);
QString changeText(const StockQuote& quote); // "+1.50%", locale-free
QString priceText(const StockQuote& quote, const QLocale& locale); // two fraction digits, a space, currency
// The banner's price: the locale's plain decimal form, a space, the currency.
QString alertDetail(const StockQuote& quote, const QLocale& locale);
// The sparkline's corners in a width × height frame.
std::vector<QPointF> sparkline(const std::vector<double>& points, double width, double height);

// A threshold as the field shows it: no grouping, 0 to 6 fraction digits.
QString thresholdText(std::optional<double> value, const QLocale& locale);
// What a committed field text means for the threshold.
struct ThresholdCommit {
    enum class Kind { clear, set, invalid } kind = Kind::invalid;
    double value = 0;
    bool operator==(const ThresholdCommit&) const = default;
};
ThresholdCommit commitThreshold(const QString& draft);

} // namespace tarvio::stocks
