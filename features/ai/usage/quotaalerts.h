#pragma once

#include "features/ai/usage/quotaalertpolicy.h"
#include "platform/defaults.h"

#include <QByteArray>
#include <QString>

namespace tarvio {

class Clock;
class Defaults;
class IslandContext;

// Account-limit warnings: the policy's marks kept across launches, and a
// banner that opens the usage tab for each warning.
class AIQuotaAlerts {
public:
    static constexpr auto storageKey = "tarvio.aiQuotaWarnings";
    // Where marks that could not be read are kept before the first write.
    static constexpr auto unreadableKey = "tarvio.aiQuotaWarnings.unreadable";

    AIQuotaAlerts(Defaults& defaults, IslandContext& island, Clock& clock);

    void receive(const std::vector<AIQuotaWindow>& windows, QuotaInstant observedAt);

    const AIQuotaAlertPolicy& policy() const { return m_policy; }

    // The stored form: a compact object from cycle key to mark, with
    // "expires" in seconds since 2001. Nothing when it does not decode.
    static QByteArray encodeMarks(const std::map<std::string, AIQuotaAlertPolicy::Mark>& marks);
    static std::optional<std::map<std::string, AIQuotaAlertPolicy::Mark>> decodeMarks(const QByteArray& bytes);

    // Banner texts, in the current locale: "83", "5h", "7d 2h".
    static QString percentText(double usedPercent);
    static QString lengthText(std::int64_t minutes);

private:
    Defaults& m_defaults;
    IslandContext& m_island;
    Clock& m_clock;
    AIQuotaAlertPolicy m_policy;
    std::optional<DefaultsValue> m_unreadable;
};

} // namespace tarvio
