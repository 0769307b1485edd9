#include "features/ai/qml/aiusageview.h"

#include "features/ai/qml/aiusagetext.h"
#include "model/tarviosettings.h"
#include "model/islandtab.h"
#include "platform/base/saturating.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvio {

AIUsageView::AIUsageView(IslandContext& island, AIUsageLedger& ledger, std::optional<QLocale> locale, QObject* parent)
    : QObject(parent)
    , m_island(island)
    , m_ledger(ledger)
    , m_locale(std::move(locale))
{
    QObject::connect(&m_ledger, &AIUsageLedger::recordsChanged, this, &AIUsageView::usageChanged);
    m_watch = m_island.watchSettings([this](const TarvioSettings&) {
        Q_EMIT settingsChanged();
        Q_EMIT usageChanged(); // the bar follows the budget
    });
}

QLocale AIUsageView::locale() const { return m_locale.value_or(QLocale::system()); }

double AIUsageView::heldBudget(double entry)
{
    if (!std::isfinite(entry))
        return defaultBudget;
    return std::clamp(entry, minimumBudget, maximumBudget);
}

QStringList AIUsageView::hiddenTabsWithUsage(const QStringList& hidden, bool shown)
{
    QStringList out = hidden;
    const QString usage = rawValue(IslandTab::usage);
    if (shown)
        out.removeAll(usage);
    else
        out.append(usage);
    return out;
}

std::vector<ReportedAIUsage> AIUsageView::lastRecords(const std::vector<ReportedAIUsage>& today, std::size_t count)
{
    const std::size_t from = today.size() > count ? today.size() - count : 0;
    return {today.begin() + std::ptrdiff_t(from), today.end()};
}

bool AIUsageView::codexUsage() const { return m_island.settings().extra.codexUsage; }
void AIUsageView::setCodexUsage(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.codexUsage = on; });
}

bool AIUsageView::claudeUsage() const { return m_island.settings().extra.claudeUsage; }
void AIUsageView::setClaudeUsage(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.claudeUsage = on; });
}

bool AIUsageView::quotaAlerts() const { return m_island.settings().extra.quotaAlerts; }
void AIUsageView::setQuotaAlerts(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.quotaAlerts = on; });
}

bool AIUsageView::usageAlerts() const { return m_island.settings().extra.usageAlerts; }
void AIUsageView::setUsageAlerts(bool on)
{
    m_island.updateSettings([on](TarvioSettings& s) { s.extra.usageAlerts = on; });
}

bool AIUsageView::showUsageTab() const { return !m_island.settings().hiddenTabs.contains(rawValue(IslandTab::usage)); }
void AIUsageView::setShowUsageTab(bool shown)
{
    m_island.updateSettings([shown](TarvioSettings& s) { s.hiddenTabs = hiddenTabsWithUsage(s.hiddenTabs, shown); });
}

double AIUsageView::budget() const { return m_island.settings().extra.usageBudget; }

QString AIUsageView::budgetText() const { return aiusagetext::number(budget(), locale()); }

double AIUsageView::total() const { return double(m_ledger.total()); }

QString AIUsageView::totalText() const { return aiusagetext::count(m_ledger.total(), locale()); }

double AIUsageView::barValue() const { return std::min(total(), budget()); }

bool AIUsageView::todayEmpty() const { return m_ledger.today().empty(); }

QVariantList AIUsageView::rows() const
{
    QVariantList out;
    for (const ReportedAIUsage& r : lastRecords(m_ledger.today())) {
        std::int64_t sum = 0;
        if (__builtin_add_overflow(r.input, r.output, &sum))
            sum = std::numeric_limits<std::int64_t>::max();
        out.append(QVariantMap{{QStringLiteral("model"), r.model},
                               {QStringLiteral("tokens"), aiusagetext::count(sum, locale())}});
    }
    return out;
}

void AIUsageView::commitBudget(const QString& entry)
{
    const auto value = aiusagetext::parseNumber(entry, locale());
    if (!value)
        return;
    const double held = heldBudget(*value);
    m_island.updateSettings([held](TarvioSettings& s) { s.extra.usageBudget = held; });
}

void AIUsageView::deleteHistory() { m_ledger.deleteHistory(); }

QString AIUsageView::countText(double value) const
{
    return aiusagetext::count(saturatingRound<std::int64_t>(value), locale());
}

QString AIUsageView::dateAndTimeText(const QDateTime& moment) const
{
    return aiusagetext::dateAndTime(moment, locale());
}

QString AIUsageView::timeText(const QDateTime& moment) const { return aiusagetext::timeOfDay(moment, locale()); }

} // namespace tarvio
