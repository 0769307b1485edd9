pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Battery page: one group of the battery alerts, the glow and the
// banner duration, with their previews.
Column {
    width: parent ? parent.width : 560
    spacing: 18

    component ShowRow: SettingsRow {
        id: row
        signal show()
        symbol: "play.fill"
        SettingsActionButton {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: Kit.tr("Show")
            onClicked: row.show()
        }
    }

    SettingsSection {
        title: "Battery"
        SettingsToggleRow { title: "Low battery alerts"; symbol: "battery.25percent"; color: "red"; field: "batteryAlerts" }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "batteryThreshold"
            title: "Low battery threshold"; symbol: "exclamationmark.circle"; color: "orange"
            field: "batteryThreshold"; from: 5; to: 30; step: 5; suffix: "%"
        }
        SettingsRowRule {}
        SettingsToggleRow { title: "Power connection alerts"; symbol: "bolt.fill"; color: "green"; field: "chargingAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Screen glow"; symbol: "rectangle.inset.filled"; color: "green"; field: "batteryScreenGlow" }
        SettingsRowRule {}
        ShowRow {
            objectName: "glowPreview"
            title: "Preview screen glow"
            color: "green"
            onShow: SystemPages.previewGlow()
        }
        SettingsRowRule {}
        SettingsToggleRow { title: "Full charge alert"; symbol: "battery.100percent.bolt"; color: "green"; field: "fullChargeAlerts" }
        SettingsRowRule {}
        SettingsSliderRow {
            objectName: "fullChargeThreshold"
            title: "Ready to unplug at"; symbol: "battery.100percent"; color: "green"
            field: "fullChargeThreshold"; from: 80; to: 100; step: 5; suffix: "%"
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Alert duration"; symbol: "clock"; color: "blue"
            field: "bannerDuration"; from: 2; to: 10; step: 1; suffix: "s"
        }
        SettingsRowRule {}
        ShowRow {
            objectName: "batteryPreview"
            title: "Preview"
            color: "blue"
            onShow: SystemPages.previewBattery()
        }
    }
}
