#pragma once

#include "platform/accessorybatteries.h"

#include <QMap>
#include <QSet>

#include <mutex>
#include <utility>

namespace tarvio {

// Answers set by the test; tool runs answer by "path arg arg…" and are
// recorded in order.
class FakeAccessoryBatteries final : public AccessoryBatteries {
public:
    int authorization = 3;
    BatteryDetailsReading details;
    std::vector<PowerSourceDescription> sources;
    std::optional<QByteArray> report;
    QSet<QString> executables;
    QMap<QString, QString> outputs;

    int bluetoothAuthorization() override { return authorization; }
    BatteryDetailsReading readDetails() override
    {
        ++detailReads;
        return details;
    }
    std::vector<PowerSourceDescription> powerSources() override { return sources; }
    std::optional<QByteArray> bluetoothReport() override
    {
        ++reportReads;
        return report;
    }
    bool isExecutable(const QString& path) override { return executables.contains(path); }
    std::optional<QString> output(const QString& executable, const QStringList& arguments) override
    {
        const QString line = (QStringList{executable} + arguments).join(u' ');
        runs.push_back(line);
        const auto it = outputs.constFind(line);
        if (it == outputs.constEnd())
            return std::nullopt;
        return *it;
    }

    int detailReads = 0;
    int reportReads = 0;
    QStringList runs;
};

} // namespace tarvio
