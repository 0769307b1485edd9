#pragma once

#include "model/islandcontext.h"
#include "platform/powersource.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tarvio {

class BatteryDetailsStore;
class ConnectedBatteryDevices;
class ConnectionsService;
class HudState;

// The header's battery popover: the computer's row and one row per
// accessory, in the settings' language. Main thread.
class BatteryPanelModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the system area")
    Q_PROPERTY(bool hasReading READ hasReading NOTIFY changed)
    // {externalPower, title, timeLine, detailsLine, bar}
    Q_PROPERTY(QVariantMap computer READ computer NOTIFY changed)
    // [{id, name, symbol, bar}]; bar: {width, red, figure}
    Q_PROPERTY(QVariantList accessories READ accessories NOTIFY changed)
public:
    // `battery` is the internal battery's reading; batteryChanged() says it moved.
    BatteryPanelModel(IslandContext& island, std::function<std::optional<BatteryReading>()> battery,
                      BatteryDetailsStore& details, ConnectedBatteryDevices& devices, QObject* parent = nullptr);
    void batteryChanged() { Q_EMIT changed(); }
    ~BatteryPanelModel() override;

    bool hasReading() const;
    QVariantMap computer() const;
    QVariantList accessories() const;
    // The popover came on screen: both stores refresh under their limits.
    Q_INVOKABLE void shown();

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    std::function<std::optional<BatteryReading>()> m_battery;
    BatteryDetailsStore& m_details;
    ConnectedBatteryDevices& m_devices;
    IslandContext::SettingsWatch m_watch;
};

// The "Connections" settings content: the two switches, the audio outputs
// with their Select buttons and the accessory batteries. Main thread.
class ConnectionSettingsModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the system area")
    Q_PROPERTY(bool connectionAlerts READ connectionAlerts WRITE setConnectionAlerts NOTIFY changed)
    Q_PROPERTY(bool accessoryFullCharge READ accessoryFullCharge WRITE setAccessoryFullCharge NOTIFY changed)
    // [{id, name, selected}]
    Q_PROPERTY(QVariantList outputs READ outputs NOTIFY changed)
    // [{id, name, symbol, figure}]
    Q_PROPERTY(QVariantList batteries READ batteries NOTIFY changed)
public:
    ConnectionSettingsModel(IslandContext& island, ConnectionsService& connections, ConnectedBatteryDevices& devices,
                            QObject* parent = nullptr);
    ~ConnectionSettingsModel() override;

    bool connectionAlerts() const;
    bool accessoryFullCharge() const;
    void setConnectionAlerts(bool on);
    void setAccessoryFullCharge(bool on);
    QVariantList outputs() const;
    QVariantList batteries() const;
    Q_INVOKABLE void select(quint32 id);
    Q_INVOKABLE void refresh();
    // The content came on screen.
    Q_INVOKABLE void shown();

Q_SIGNALS:
    void changed();

private:
    IslandContext& m_island;
    ConnectionsService& m_connections;
    ConnectedBatteryDevices& m_devices;
    IslandContext::SettingsWatch m_watch;
};

// The level display's numbers for LevelHud.qml and its slider's writes.
class LevelHudModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the system area")
public:
    explicit LevelHudModel(HudState& hud, QObject* parent = nullptr);

    Q_INVOKABLE QString symbol(const QString& kind, double level) const;
    Q_INVOKABLE QString percentText(double level) const;
    Q_INVOKABLE double fillWidth(double level, double width) const;
    Q_INVOKABLE double dragLevel(double x, double width) const;
    // English: "Brightness" or "Volume".
    Q_INVOKABLE QString accessibleName(const QString& kind) const;
    Q_INVOKABLE void setLevel(const QString& kind, double level);
    Q_INVOKABLE void pointerChanged(bool inside);

private:
    HudState& m_hud;
};

} // namespace tarvio
