#pragma once

#include "model/islandcontext.h"
#include "ui/qmlinstance.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>

namespace tarvio {

class SystemStatistics;

// What the statistics popover and the System card show of the machine's
// load, in the settings' language. The views announce themselves as users
// while they are on screen. Main thread.
class StatisticsModel final : public QObject {
    Q_OBJECT
    // [{symbol, title, value, hasGauge, gaugeWidth, gaugeColor}]
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // {load, memory, temperature, hasTemperature}
    Q_PROPERTY(QVariantMap card READ card NOTIFY changed)
    Q_PROPERTY(bool hasProcesses READ hasProcesses NOTIFY changed)
    // The top eight [{id, name, figure}] in the orders "CPU" and "Energy".
    Q_PROPERTY(QVariantList processesByCPU READ processesByCPU NOTIFY changed)
    Q_PROPERTY(QVariantList processesByEnergy READ processesByEnergy NOTIFY changed)

public:
    StatisticsModel(IslandContext& island, SystemStatistics& stats, QObject* parent = nullptr);

    QVariantList rows() const;
    QVariantMap card() const;
    bool hasProcesses() const;
    // [{id, name, figure}] in the order "CPU" or "Energy".
    QVariantList processes(const QString& sort) const;
    QVariantList processesByCPU() const { return processes(QStringLiteral("CPU")); }
    QVariantList processesByEnergy() const { return processes(QStringLiteral("Energy")); }
    Q_INVOKABLE QString translate(const QString& english) const;

    Q_INVOKABLE void panelShown(bool shown);
    Q_INVOKABLE void cardShown(bool shown);

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    SystemStatistics& m_stats;
    IslandContext::SettingsWatch m_watch;
};

// The model as the Statistics singleton of Tarvio.Info.
struct StatisticsSingleton : QmlSingleton<StatisticsModel> {
    Q_GADGET
    QML_FOREIGN(tarvio::StatisticsModel)
    QML_NAMED_ELEMENT(Statistics)
    QML_SINGLETON
};

} // namespace tarvio
