#include "features/ai/qml/aiusagetext.h"

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>

namespace tarvio::aiusagetext {
namespace {

icu::Locale icuLocale(const QLocale& locale)
{
    return icu::Locale(locale.name().toLatin1().constData());
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

std::unique_ptr<icu::NumberFormat> numberFormat(const QLocale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status))
        return nullptr;
    return format;
}

QString formatted(const QDateTime& moment, icu::DateFormat::EStyle date, icu::DateFormat::EStyle time,
                  const QLocale& locale)
{
    if (!moment.isValid())
        return QString();
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(date, time, icuLocale(locale)));
    if (!format)
        return QLocale(locale).toString(moment, QLocale::ShortFormat);
    icu::UnicodeString text;
    format->format(UDate(moment.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace

QString count(std::int64_t value, const QLocale& locale)
{
    auto format = numberFormat(locale);
    if (!format)
        return QString::number(value);
    format->setGroupingUsed(true);
    format->setMaximumFractionDigits(0);
    icu::UnicodeString text;
    format->format(static_cast<int64_t>(value), text);
    return fromIcu(text);
}

QString number(double value, const QLocale& locale)
{
    auto format = numberFormat(locale);
    if (!format)
        return QString::number(value);
    icu::UnicodeString text;
    format->format(value, text);
    return fromIcu(text);
}

std::optional<double> parseNumber(const QString& text, const QLocale& locale)
{
    auto format = numberFormat(locale);
    const QString trimmed = text.trimmed();
    if (!format || trimmed.isEmpty())
        return std::nullopt;
    icu::Formattable result;
    icu::ParsePosition position(0);
    const icu::UnicodeString input = toIcu(trimmed);
    format->parse(input, result, position);
    // The whole entry must be the number: "12abc" is no budget.
    if (position.getErrorIndex() >= 0 || position.getIndex() != input.length())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const double value = result.getDouble(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return value;
}

QString dateAndTime(const QDateTime& moment, const QLocale& locale)
{
    return formatted(moment, icu::DateFormat::kMedium, icu::DateFormat::kShort, locale);
}

QString timeOfDay(const QDateTime& moment, const QLocale& locale)
{
    return formatted(moment, icu::DateFormat::kNone, icu::DateFormat::kShort, locale);
}

} // namespace tarvio::aiusagetext
