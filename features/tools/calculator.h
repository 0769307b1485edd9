#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvio {

// One line of the calculator: a unit conversion ("12 cm to in") or an
// arithmetic expression with percentages, powers, five functions, pi and
// "ans". Built fresh for every evaluation; keeps no state between them.
class Calculator {
public:
    static constexpr int maxCharacters = 200;

    Calculator(const QString& input, double answer);

    // The value of the whole line, or nullopt when it is invalid (the
    // engine's one failure). Never traps on input.
    std::optional<double> evaluate();

    // The normalised line, one user-perceived character per element.
    const QStringList& tokens() const { return m_tokens; }

private:
    struct Value {
        double number = 0;
        bool isPercent = false;
    };

    std::optional<double> unitConversion() const;
    std::optional<Value> expression();
    std::optional<Value> term();
    std::optional<Value> factor();
    std::optional<Value> primary();
    bool take(const QString& literal);

    QStringList m_tokens;
    qsizetype m_index = 0;
    double m_answer = 0;
};

// The result as the calculator shows it: 1 to 12 significant digits with the
// locale's decimal and grouping separators (an ICU locale name, "" for the
// system's).
QString calculatorDisplayText(double value, const QString& locale = {});
// The line a commit leaves: fixed notation, "." and no grouping, so the
// engine reads it back; "ans" when that text would pass the length limit.
QString calculatorCommitText(double value);

} // namespace tarvio
