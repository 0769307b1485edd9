#include "features/system/power/bluetoothpermission.h"

#include "platform/settingspanes.h"

namespace tarvio {

BluetoothPermission::BluetoothPermission(AccessoryBatteries* source, SettingsPanes* panes, OffMain offMain, QObject* parent)
    : QObject(parent), m_source(source), m_panes(panes), m_offMain(std::move(offMain))
{
}

BluetoothPermission::~BluetoothPermission() { *m_alive = false; }

void BluetoothPermission::read(std::function<void(int)> then)
{
    if (!m_source || !m_offMain)
        return then(2);
    AccessoryBatteries* source = m_source;
    std::weak_ptr<bool> alive = m_alive;
    m_offMain([source, alive, then = std::move(then)]() -> std::function<void()> {
        const int value = source->bluetoothAuthorization();
        return [alive, then, value] {
            if (alive.lock())
                then(value);
        };
    });
}

void BluetoothPermission::refresh()
{
    read([this](int value) {
        const bool now = value == allowedAlways;
        if (now == m_authorized)
            return;
        m_authorized = now;
        Q_EMIT authorizedChanged();
    });
}

void BluetoothPermission::request()
{
    read([this](int value) {
        if (value == allowedAlways) {
            if (!m_authorized) {
                m_authorized = true;
                Q_EMIT authorizedChanged();
            }
            return;
        }
        if (m_panes)
            m_panes->open(SettingsPanes::privacyPane("Bluetooth"));
    });
}

} // namespace tarvio
