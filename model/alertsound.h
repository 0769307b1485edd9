#pragma once

#include <QList>
#include <QString>
#include <map>
#include <optional>

namespace tarvio {

// The categories of alert sound. A choice is "none", a system sound name,
// or "custom:" and an absolute path; the record only stores the text, it
// never opens the file.
enum class AlertSoundCategory {
    agentApprovals,
    aiUsage,
    calls,
    messages,
    timers,
    battery,
    files,
    updates,
    everythingElse,
};

const QList<AlertSoundCategory>& allAlertSoundCategories();
QString rawValue(AlertSoundCategory category);
std::optional<AlertSoundCategory> alertSoundCategoryFromRawValue(const QString& raw);
QString defaultChoice(AlertSoundCategory category);
// Raw value to default choice for every category.
const std::map<QString, QString>& defaultAlertSoundChoices();

} // namespace tarvio
