#pragma once

#include "platform/processlist.h"

#include <QString>
#include <QStringList>

namespace tarvio {

// procps' ps, sorted by processor share; the share stands in for the power
// figure too. A run that takes longer than `timeoutMs` is ended.
class PsProcessList final : public ProcessList {
public:
    explicit PsProcessList(QString program = QStringLiteral("ps"), int timeoutMs = 5000);
    std::optional<QByteArray> topProcesses() override;

    static QStringList arguments();

private:
    QString m_program;
    int m_timeoutMs;
};

} // namespace tarvio
