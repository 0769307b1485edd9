#include "model/alertsound.h"

#include <array>

namespace tarvio {

namespace {

struct CategoryInfo {
    AlertSoundCategory category;
    const char* raw;
    const char* defaultChoice;
};

constexpr std::array<CategoryInfo, 9> kCategories{{
    {AlertSoundCategory::agentApprovals, "agentApprovals", "Glass"},
    {AlertSoundCategory::aiUsage, "aiUsage", "Glass"},
    {AlertSoundCategory::calls, "calls", "none"},
    {AlertSoundCategory::messages, "messages", "none"},
    {AlertSoundCategory::timers, "timers", "Glass"},
    {AlertSoundCategory::battery, "battery", "none"},
    {AlertSoundCategory::files, "files", "none"},
    {AlertSoundCategory::updates, "updates", "none"},
    {AlertSoundCategory::everythingElse, "everythingElse", "none"},
}};

} // namespace

const QList<AlertSoundCategory>& allAlertSoundCategories()
{
    static const QList<AlertSoundCategory> all = [] {
        QList<AlertSoundCategory> l;
        for (const auto& c : kCategories)
            l.append(c.category);
        return l;
    }();
    return all;
}

QString rawValue(AlertSoundCategory category)
{
    return QString::fromLatin1(kCategories[static_cast<size_t>(category)].raw);
}

std::optional<AlertSoundCategory> alertSoundCategoryFromRawValue(const QString& raw)
{
    for (const auto& c : kCategories)
        if (raw == QLatin1String(c.raw))
            return c.category;
    return std::nullopt;
}

QString defaultChoice(AlertSoundCategory category)
{
    return QString::fromLatin1(kCategories[static_cast<size_t>(category)].defaultChoice);
}

const std::map<QString, QString>& defaultAlertSoundChoices()
{
    static const std::map<QString, QString> m = [] {
        std::map<QString, QString> out;
        for (const auto& c : kCategories)
            out[QString::fromLatin1(c.raw)] = QString::fromLatin1(c.defaultChoice);
        return out;
    }();
    return m;
}

} // namespace tarvio
