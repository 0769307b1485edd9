#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace tarvio {

class Defaults;
class IslandContext;
class Clock;

// The tokens one reply of the assistant reported.
struct ReportedAIUsage {
    QString day; // "yyyy-MM-dd", local
    QString provider;
    QString model;
    qint64 input = 0;
    qint64 output = 0;
    std::optional<double> cost;

    bool operator==(const ReportedAIUsage&) const = default;

    // Nothing when the reply carries no usable counts.
    static std::optional<ReportedAIUsage> parse(const nlohmann::json& reply, const QString& provider,
                                                const QString& model, const QDateTime& date);
};

void to_json(nlohmann::json& j, const ReportedAIUsage& usage);
void from_json(const nlohmann::json& j, ReportedAIUsage& usage);

// The assistant's own usage, kept under "tarvio.aiUsage", with a banner the
// first time a day's tokens reach the daily budget.
class AIUsageLedger : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 total READ total NOTIFY recordsChanged)
public:
    static constexpr auto storageKey = "tarvio.aiUsage";
    // An unreadable stored value is kept here before the first save replaces it.
    static constexpr auto unreadableKey = "tarvio.aiUsage.unreadable";
    static constexpr std::size_t cap = 2000;

    AIUsageLedger(Defaults& defaults, IslandContext& island, Clock& clock, QObject* parent = nullptr);

    const std::vector<ReportedAIUsage>& records() const { return m_records; }
    void setRecords(std::vector<ReportedAIUsage> records);
    std::vector<ReportedAIUsage> today() const;
    qint64 total() const;

    void record(const ReportedAIUsage& usage);
    // The time a reply is dated with.
    QDateTime now() const;
    void save();
    // The settings section's history deletion.
    void deleteHistory();

Q_SIGNALS:
    void recordsChanged();

private:
    Defaults& m_defaults;
    IslandContext& m_island;
    Clock& m_clock;
    std::vector<ReportedAIUsage> m_records;
    QString m_warnedDay;
    bool m_storedUnreadable = false;
};

} // namespace tarvio
