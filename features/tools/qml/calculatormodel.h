#pragma once

#include "model/islandcontext.h"
#include "platform/clock.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <optional>

namespace tarvio {

class Pasteboard;

// The calculator tab: one input line, its live result, Return to commit and
// a copy button. The view resets it when it is shown; nothing is stored.
class CalculatorModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString expression READ expression WRITE setExpression NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)

public:
    CalculatorModel(Clock& clock, IslandContext& island, Pasteboard* pasteboard, QObject* parent = nullptr);

    QString expression() const { return m_expression; }
    void setExpression(const QString& text);
    // Nothing for an empty line, "—" for an invalid one, else the value in
    // the user's locale.
    QString result() const;
    bool hasValue() const { return m_value.has_value(); }
    bool copied() const { return m_copied; }
    double answer() const { return m_answer; }
    // {placeholder, expressionLabel, copyLabel, hints: [{symbol, text}]}
    QVariantMap texts() const;

    // A fresh tab: empty line, an answer of 0.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void commit();
    Q_INVOKABLE void copyResult();

    // The locale results are shown in (ICU name; empty: the system's).
    void setLocale(const QString& locale) { m_locale = locale; }

Q_SIGNALS:
    void changed();
    void textsChanged();

private:
    void evaluate();

    Clock& m_clock;
    IslandContext& m_island;
    Pasteboard* m_pasteboard;
    IslandContext::SettingsWatch m_settingsWatch;
    ClockTask m_copiedReset;
    QString m_expression;
    QString m_locale;
    double m_answer = 0;
    std::optional<double> m_value;
    bool m_copied = false;
};

struct CalculatorModelSingleton : QmlSingleton<CalculatorModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::CalculatorModel)
    QML_NAMED_ELEMENT(CalculatorModel)
    QML_SINGLETON
};

} // namespace tarvio
