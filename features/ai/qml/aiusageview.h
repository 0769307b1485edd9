#pragma once

#include "features/ai/usage/usageledger.h"
#include "model/islandcontext.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace tarvio {

// The usage tab and the usage settings section over the ledger and the
// settings record: today's total against the budget, the last records, and
// the section's switches, budget field and history deletion.
class AIUsageView : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool codexUsage READ codexUsage WRITE setCodexUsage NOTIFY settingsChanged)
    Q_PROPERTY(bool claudeUsage READ claudeUsage WRITE setClaudeUsage NOTIFY settingsChanged)
    Q_PROPERTY(bool quotaAlerts READ quotaAlerts WRITE setQuotaAlerts NOTIFY settingsChanged)
    Q_PROPERTY(bool usageAlerts READ usageAlerts WRITE setUsageAlerts NOTIFY settingsChanged)
    Q_PROPERTY(bool showUsageTab READ showUsageTab WRITE setShowUsageTab NOTIFY settingsChanged)
    Q_PROPERTY(double budget READ budget NOTIFY settingsChanged)
    Q_PROPERTY(QString budgetText READ budgetText NOTIFY settingsChanged)
    Q_PROPERTY(double total READ total NOTIFY usageChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY usageChanged)
    // The bar's value: today's total, held at the budget.
    Q_PROPERTY(double barValue READ barValue NOTIFY usageChanged)
    Q_PROPERTY(bool todayEmpty READ todayEmpty NOTIFY usageChanged)
    // The last records of today, oldest first: {model, tokens}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY usageChanged)
public:
    static constexpr std::size_t shownRecords = 6;
    static constexpr double defaultBudget = 100000;
    static constexpr double minimumBudget = 1000;
    static constexpr double maximumBudget = 10000000;

    // `locale` fixes the number and date forms; by default the system's.
    AIUsageView(IslandContext& island, AIUsageLedger& ledger, std::optional<QLocale> locale = std::nullopt,
                QObject* parent = nullptr);

    // The budget a committed entry stores: the default for a number that is
    // not finite, else the entry held to the allowed range.
    static double heldBudget(double entry);
    // The hidden tabs once the usage tab is shown (every entry of it goes)
    // or hidden (appended after the others).
    static QStringList hiddenTabsWithUsage(const QStringList& hidden, bool shown);
    static std::vector<ReportedAIUsage> lastRecords(const std::vector<ReportedAIUsage>& today,
                                                    std::size_t count = shownRecords);

    bool codexUsage() const;
    void setCodexUsage(bool on);
    bool claudeUsage() const;
    void setClaudeUsage(bool on);
    bool quotaAlerts() const;
    void setQuotaAlerts(bool on);
    bool usageAlerts() const;
    void setUsageAlerts(bool on);
    bool showUsageTab() const;
    void setShowUsageTab(bool shown);
    double budget() const;
    QString budgetText() const;
    double total() const;
    QString totalText() const;
    double barValue() const;
    bool todayEmpty() const;
    QVariantList rows() const;

    // A committed entry of the budget field; one that is no number in the
    // locale leaves the budget as it is.
    Q_INVOKABLE void commitBudget(const QString& entry);
    Q_INVOKABLE void deleteHistory();
    // The cards' texts in the same locale.
    Q_INVOKABLE QString countText(double value) const;
    Q_INVOKABLE QString dateAndTimeText(const QDateTime& moment) const;
    Q_INVOKABLE QString timeText(const QDateTime& moment) const;

Q_SIGNALS:
    void settingsChanged();
    void usageChanged();

private:
    QLocale locale() const;

    IslandContext& m_island;
    AIUsageLedger& m_ledger;
    std::optional<QLocale> m_locale;
    IslandContext::SettingsWatch m_watch;
};

} // namespace tarvio
