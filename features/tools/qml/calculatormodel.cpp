#include "features/tools/qml/calculatormodel.h"

#include "features/tools/calculator.h"
#include "model/localizer.h"
#include "model/tarviosettings.h"
#include "platform/pasteboard.h"

namespace tarvio {

CalculatorModel::CalculatorModel(Clock& clock, IslandContext& island, Pasteboard* pasteboard, QObject* parent)
    : QObject(parent), m_clock(clock), m_island(island), m_pasteboard(pasteboard)
{
    m_settingsWatch = island.watchSettings([this](const TarvioSettings& old) {
        if (old.language != m_island.settings().language)
            Q_EMIT textsChanged();
    });
}

void CalculatorModel::setExpression(const QString& text)
{
    if (text == m_expression)
        return;
    m_expression = text;
    evaluate();
    Q_EMIT changed();
}

void CalculatorModel::evaluate()
{
    const QString trimmed = m_expression.trimmed();
    m_value = trimmed.isEmpty() ? std::nullopt : Calculator(m_expression, m_answer).evaluate();
}

QString CalculatorModel::result() const
{
    if (!m_value)
        return m_expression.isEmpty() ? QString() : QStringLiteral("—");
    return calculatorDisplayText(*m_value, m_locale);
}

void CalculatorModel::reset()
{
    m_copiedReset.cancel();
    m_expression.clear();
    m_answer = 0;
    m_value.reset();
    m_copied = false;
    Q_EMIT changed();
}

void CalculatorModel::commit()
{
    if (!m_value)
        return;
    m_answer = *m_value;
    m_expression = calculatorCommitText(*m_value);
    evaluate();
    Q_EMIT changed();
}

void CalculatorModel::copyResult()
{
    if (!m_value)
        return;
    if (m_pasteboard)
        m_pasteboard->writeText(result());
    m_copied = true;
    Q_EMIT changed();
    m_copiedReset.start(m_clock, 1.5, [this] {
        m_copied = false;
        Q_EMIT changed();
    });
}

QVariantMap CalculatorModel::texts() const
{
    const QString language = m_island.settings().language;
    const auto tr = [&](const char* english) { return Localizer::translate(QString::fromUtf8(english), language); };
    const auto hint = [](const char* symbol, const QString& text) {
        return QVariantMap{{QStringLiteral("symbol"), QString::fromLatin1(symbol)}, {QStringLiteral("text"), text}};
    };
    return {{QStringLiteral("placeholder"), QStringLiteral("12 * 4.5 + 10%  ·  30cm in ft")},
            {QStringLiteral("expressionLabel"), tr("Expression")},
            {QStringLiteral("copyLabel"), tr("Copy result")},
            {QStringLiteral("hints"),
             QVariantList{hint("percent", QStringLiteral("200 + 10%  ·  15% of 80")),
                          hint("function", QStringLiteral("sqrt(2)  ·  ln(10)  ·  2^10  ·  pi")),
                          hint("arrow.left.arrow.right", QStringLiteral("12 cm to in  ·  90f to c")),
                          hint("arrow.uturn.backward", QStringLiteral("ans ") + tr("reuses the last answer"))}}};
}

} // namespace tarvio
