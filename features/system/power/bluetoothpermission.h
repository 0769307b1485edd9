#pragma once

#include "features/system/power/offmain.h"
#include "platform/accessorybatteries.h"

#include <QObject>
#include <memory>

namespace tarvio {

class SettingsPanes;

// Whether the accessories' Bluetooth batteries may be read: allowed with an
// adapter. A request without one opens the desktop's Bluetooth settings.
// Main thread.
class BluetoothPermission : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool authorized READ authorized NOTIFY authorizedChanged)
public:
    static constexpr int allowedAlways = 3;

    BluetoothPermission(AccessoryBatteries* source, SettingsPanes* panes, OffMain offMain, QObject* parent = nullptr);
    ~BluetoothPermission() override;

    bool authorized() const { return m_authorized; }
    // Reads the state again.
    void refresh();
    Q_INVOKABLE void request();

Q_SIGNALS:
    void authorizedChanged();

private:
    void read(std::function<void(int)> then);

    AccessoryBatteries* m_source;
    SettingsPanes* m_panes;
    OffMain m_offMain;
    bool m_authorized = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tarvio
