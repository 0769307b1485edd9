#include "features/tools/calculator.h"

#include "features/tools/graphemes.h"

#include <QLocale>
#include <QRegularExpression>

#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace tarvio {

namespace {

std::optional<double> parseDecimal(const QString& text)
{
    const std::string s = text.toStdString();
    if (s.empty() || s == ".")
        return std::nullopt;
    double value = 0;
    // from_chars takes neither a leading "+" nor "1." as a whole: accept a
    // trailing point by parsing what stands before it.
    std::string work = s;
    if (work.back() == '.')
        work.pop_back();
    if (work.front() == '.')
        work.insert(work.begin(), '0');
    if (work.front() == '-' && work.size() > 1 && work[1] == '.')
        work.insert(work.begin() + 1, '0');
    const char* first = work.data();
    const char* last = work.data() + work.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

const std::map<QString, double>& lengthUnits()
{
    static const std::map<QString, double> table{{"mm", 0.001}, {"cm", 0.01}, {"m", 1.0},   {"km", 1000.0},
                                                 {"in", 0.0254}, {"ft", 0.3048}, {"mi", 1609.344}};
    return table;
}

const std::map<QString, double>& massUnits()
{
    static const std::map<QString, double> table{
        {"g", 0.001}, {"kg", 1.0}, {"lb", 0.45359237}, {"oz", 0.028349523125}};
    return table;
}

bool isTemperature(const QString& unit) { return unit == "c" || unit == "f" || unit == "k"; }

} // namespace

Calculator::Calculator(const QString& input, double answer) : m_answer(answer)
{
    QString text = input.toLower();
    text.removeIf([](QChar c) { return c.isSpace(); });
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.replace(QStringLiteral("π"), QStringLiteral("pi"));
    m_tokens = graphemes(text);
}

std::optional<double> Calculator::evaluate()
{
    if (m_tokens.size() > maxCharacters)
        return std::nullopt;
    if (const auto converted = unitConversion())
        return std::isfinite(*converted) ? converted : std::nullopt;
    m_index = 0;
    const auto value = expression();
    if (!value || m_index != m_tokens.size() || !std::isfinite(value->number))
        return std::nullopt;
    return value->number;
}

std::optional<double> Calculator::unitConversion() const
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))(mm|cm|km|mi|ft|in|kg|lb|oz|m|g|c|f|k)(?:to|in)"
        "(mm|cm|km|mi|ft|in|kg|lb|oz|m|g|c|f|k)$"));
    const auto match = pattern.match(m_tokens.join(QString()));
    if (!match.hasMatch())
        return std::nullopt;
    const auto amount = parseDecimal(match.captured(1));
    if (!amount)
        return std::nullopt;
    const QString from = match.captured(2);
    const QString to = match.captured(3);
    for (const auto* table : {&lengthUnits(), &massUnits()}) {
        if (table->contains(from) && table->contains(to))
            return *amount * table->at(from) / table->at(to);
    }
    if (isTemperature(from) && isTemperature(to)) {
        double kelvin = *amount;
        if (from == "c")
            kelvin = *amount + 273.15;
        else if (from == "f")
            kelvin = (*amount - 32) * 5 / 9 + 273.15;
        if (to == "c")
            return kelvin - 273.15;
        if (to == "f")
            return (kelvin - 273.15) * 9 / 5 + 32;
        return kelvin;
    }
    return std::nullopt;
}

bool Calculator::take(const QString& literal)
{
    const QStringList wanted = graphemes(literal);
    if (m_index + wanted.size() > m_tokens.size())
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (m_tokens[m_index + i] != wanted[i])
            return false;
    }
    m_index += wanted.size();
    return true;
}

std::optional<Calculator::Value> Calculator::expression()
{
    auto value = term();
    if (!value)
        return std::nullopt;
    bool combined = false;
    for (;;) {
        const bool plus = take(QStringLiteral("+"));
        if (!plus && !take(QStringLiteral("-")))
            break;
        const auto next = term();
        if (!next)
            return std::nullopt;
        const double rhs = next->isPercent ? value->number * next->number : next->number;
        value->number = plus ? value->number + rhs : value->number - rhs;
        combined = true;
    }
    if (combined)
        value->isPercent = false;
    return value;
}

std::optional<Calculator::Value> Calculator::term()
{
    auto value = factor();
    if (!value)
        return std::nullopt;
    bool combined = false;
    for (;;) {
        bool multiply = true;
        if (take(QStringLiteral("*")) || take(QStringLiteral("×")) || take(QStringLiteral("of")))
            multiply = true;
        else if (take(QStringLiteral("/")) || take(QStringLiteral("÷")))
            multiply = false;
        else
            break;
        const auto next = factor();
        if (!next)
            return std::nullopt;
        value->number = multiply ? value->number * next->number : value->number / next->number;
        combined = true;
    }
    if (combined)
        value->isPercent = false;
    return value;
}

std::optional<Calculator::Value> Calculator::factor()
{
    std::optional<Value> result;
    if (take(QStringLiteral("+"))) {
        result = factor();
    } else if (take(QStringLiteral("-"))) {
        result = factor();
        if (result)
            result = Value{-result->number, false};
    } else {
        result = primary();
        if (result && take(QStringLiteral("^"))) {
            const auto exponent = factor();
            if (!exponent)
                return std::nullopt;
            result = Value{std::pow(result->number, exponent->number), false};
        }
        if (result && take(QStringLiteral("%")))
            result = Value{result->number / 100, true};
    }
    return result;
}

std::optional<Calculator::Value> Calculator::primary()
{
    static const std::pair<const char*, double (*)(double)> functions[] = {
        {"sqrt", [](double x) { return std::sqrt(x); }}, {"ln", [](double x) { return std::log(x); }},
        {"log", [](double x) { return std::log10(x); }}, {"sin", [](double x) { return std::sin(x); }},
        {"cos", [](double x) { return std::cos(x); }}};
    for (const auto& [name, fn] : functions) {
        if (!take(QLatin1String(name)))
            continue;
        if (!take(QStringLiteral("(")))
            return std::nullopt;
        const auto inner = expression();
        if (!inner || !take(QStringLiteral(")")))
            return std::nullopt;
        return Value{fn(inner->number), false};
    }
    if (take(QStringLiteral("pi")))
        return Value{3.141592653589793, false};
    if (take(QStringLiteral("ans")))
        return Value{m_answer, false};
    if (take(QStringLiteral("("))) {
        const auto inner = expression();
        if (!inner || !take(QStringLiteral(")")))
            return std::nullopt;
        return Value{inner->number, false};
    }
    QString run;
    while (m_index < m_tokens.size()) {
        const QString& t = m_tokens[m_index];
        if (t.size() != 1 || !((t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')) || t[0] == QLatin1Char('.')))
            break;
        run += t;
        ++m_index;
    }
    const auto number = parseDecimal(run);
    if (!number)
        return std::nullopt;
    return Value{*number, false};
}

namespace {

QString formatted(double value, const icu::Locale& locale, bool grouping)
{
    UErrorCode status = U_ZERO_ERROR;
    const auto formatter = icu::number::NumberFormatter::withLocale(locale)
                               .precision(icu::number::Precision::minMaxSignificantDigits(1, 12))
                               .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF);
    const icu::UnicodeString out = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return QString::number(value, 'g', 12);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace

QString calculatorDisplayText(double value, const QString& locale)
{
    const QString name = locale.isEmpty() ? QLocale::system().name() : locale;
    return formatted(value, icu::Locale(name.toUtf8().constData()), true);
}

QString calculatorCommitText(double value)
{
    // The POSIX locale writes ASCII digits, "." and "-" and never an exponent
    // for this precision.
    const QString text = formatted(value, icu::Locale("en_US_POSIX"), false);
    if (Calculator(text, value).tokens().size() > Calculator::maxCharacters)
        return QStringLiteral("ans");
    return text;
}

} // namespace tarvio
