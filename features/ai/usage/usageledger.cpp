#include "features/ai/usage/usageledger.h"

#include "features/info/activityday.h"
#include "model/islandcontext.h"
#include "model/tarviosettings.h"
#include "platform/base/jsontext.h"
#include "platform/base/saturating.h"
#include "platform/clock.h"
#include "platform/defaults.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace tarvio {
namespace {

constexpr qint64 maximumTokens = 100'000'000;

std::optional<qint64> tokenCount(const nlohmann::json& usage, const char* key)
{
    const auto it = usage.find(key);
    if (it == usage.end())
        return std::nullopt;
    qint64 n = 0;
    if (it->is_number_integer())
        n = it->is_number_unsigned() ? saturatingInt(double(it->get<std::uint64_t>())) : it->get<qint64>();
    else if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!std::isfinite(d) || std::floor(d) != d)
            return std::nullopt;
        n = saturatingInt(d);
    } else
        return std::nullopt;
    if (n < 0 || n > maximumTokens)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<ReportedAIUsage> ReportedAIUsage::parse(const nlohmann::json& reply, const QString& provider,
                                                      const QString& model, const QDateTime& date)
{
    if (!reply.is_object())
        return std::nullopt;
    const auto usage = reply.find("usage");
    if (usage == reply.end() || !usage->is_object())
        return std::nullopt;
    const auto input = tokenCount(*usage, "prompt_tokens");
    if (!input)
        return std::nullopt;
    const auto output = tokenCount(*usage, "completion_tokens");
    if (!output)
        return std::nullopt;
    ReportedAIUsage record{activityday::dateKey(date), provider, model, *input, *output, std::nullopt};
    if (const auto cost = usage->find("cost"); cost != usage->end() && cost->is_number()) {
        const double value = cost->get<double>();
        if (std::isfinite(value) && value >= 0)
            record.cost = value;
    }
    return record;
}

void to_json(nlohmann::json& j, const ReportedAIUsage& u)
{
    j = {{"day", u.day.toStdString()},
         {"provider", u.provider.toStdString()},
         {"model", u.model.toStdString()},
         {"input", u.input},
         {"output", u.output}};
    if (u.cost)
        j["cost"] = *u.cost;
}

// Strict: a missing or mistyped required member makes the whole list unreadable.
void from_json(const nlohmann::json& j, ReportedAIUsage& u)
{
    u.day = QString::fromStdString(j.at("day").get<std::string>());
    u.provider = QString::fromStdString(j.at("provider").get<std::string>());
    u.model = QString::fromStdString(j.at("model").get<std::string>());
    if (!j.at("input").is_number_integer() || !j.at("output").is_number_integer())
        throw nlohmann::json::type_error::create(302, "token counts must be integers", &j);
    u.input = j.at("input").get<qint64>();
    u.output = j.at("output").get<qint64>();
    u.cost.reset();
    if (const auto cost = j.find("cost"); cost != j.end() && !cost->is_null())
        u.cost = cost->get<double>();
}

AIUsageLedger::AIUsageLedger(Defaults& defaults, IslandContext& island, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_island(island)
    , m_clock(clock)
{
    const auto stored = m_defaults.dataValue(QString::fromLatin1(storageKey));
    if (!stored)
        return;
    const auto parsed = jsontext::parse(std::string_view(stored->constData(), size_t(stored->size())));
    try {
        if (!parsed || !parsed->is_array())
            throw std::runtime_error("not an array");
        m_records = parsed->get<std::vector<ReportedAIUsage>>();
    } catch (const std::exception&) {
        m_records.clear();
        m_storedUnreadable = true;
    }
}

void AIUsageLedger::setRecords(std::vector<ReportedAIUsage> records)
{
    m_records = std::move(records);
    Q_EMIT recordsChanged();
}

std::vector<ReportedAIUsage> AIUsageLedger::today() const
{
    const QString key = activityday::dateKey(m_clock.now());
    std::vector<ReportedAIUsage> out;
    for (const auto& r : m_records)
        if (r.day == key)
            out.push_back(r);
    return out;
}

qint64 AIUsageLedger::total() const
{
    qint64 sum = 0;
    for (const auto& r : today()) {
        for (const qint64 n : {r.input, r.output})
            if (__builtin_add_overflow(sum, n, &sum))
                sum = n > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    }
    return sum;
}

void AIUsageLedger::record(const ReportedAIUsage& usage)
{
    auto records = m_records;
    records.push_back(usage);
    if (records.size() > cap)
        records.erase(records.begin(), records.end() - cap);
    setRecords(std::move(records));
    save();

    const auto& extra = m_island.settings().extra;
    if (!extra.usageAlerts)
        return;
    if (double(total()) < extra.usageBudget)
        return;
    if (m_warnedDay == usage.day)
        return;
    m_warnedDay = usage.day;
    m_island.playAlertSound(AlertSoundCategory::aiUsage, false);
    IslandBanner banner;
    banner.title = QStringLiteral("AI usage");
    banner.detail = QStringLiteral("Daily token budget reached");
    banner.symbol = QStringLiteral("sparkles");
    banner.isWarning = true;
    m_island.showBanner(std::move(banner), false);
}

QDateTime AIUsageLedger::now() const
{
    return m_clock.now();
}

void AIUsageLedger::save()
{
    std::string bytes;
    try {
        bytes = nlohmann::json(m_records).dump();
    } catch (const nlohmann::json::exception&) {
        return;
    }
    if (m_storedUnreadable) {
        // Whatever we could not read is kept, once, before it is replaced.
        if (const auto old = m_defaults.dataValue(QString::fromLatin1(storageKey)))
            m_defaults.setValue(QString::fromLatin1(unreadableKey), DefaultsValue::data(*old));
        m_storedUnreadable = false;
    }
    m_defaults.setValue(QString::fromLatin1(storageKey), DefaultsValue::data(QByteArray::fromStdString(bytes)));
}

void AIUsageLedger::deleteHistory()
{
    setRecords({});
    m_warnedDay.clear();
    save();
}

} // namespace tarvio
