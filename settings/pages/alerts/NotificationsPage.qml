pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Notifications page: how long alerts stay, the system islands, the
// sound of each alert category, the system-event banners and camera use.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component PreviewRow: SettingsRow {
        id: preview
        property string buttonTitle: "Show"
        signal show()
        title: "Preview"
        symbol: "play.fill"
        SettingsActionButton {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: Kit.tr(preview.buttonTitle)
            onClicked: preview.show()
        }
    }

    SettingsSection {
        title: "Island alerts"
        SettingsSliderRow {
            objectName: "alertDuration"
            title: "Alert duration"
            symbol: "timer"
            color: "blue"
            field: "bannerDuration"
            from: 2
            to: 10
            step: 1
            suffix: "s"
        }
    }

    SettingsSection {
        title: "System Islands"
        SettingsToggleRow { title: "Volume in island"; symbol: "speaker.wave.2.fill"; color: "pink"; field: "showVolumeHUD" }
        SettingsRowRule {}
        PreviewRow {
            objectName: "volumePreview"
            title: "Volume preview"
            color: "pink"
            onShow: SystemPages.previewVolume()
        }
        SettingsRowRule {}
        SettingsToggleRow { title: "Brightness in island"; symbol: "sun.max.fill"; color: "cyan"; field: "showBrightnessHUD" }
        SettingsRowRule {}
        PreviewRow {
            title: "Brightness preview"
            color: "cyan"
            onShow: SystemPages.previewBrightness()
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Desktop changes"
            symbol: "rectangle.3.group.fill"
            color: "indigo"
            detail: "Show a short island when macOS switches desktops or opens a full-screen app."
            field: "spaceChangeAlerts"
        }
        SettingsRowRule {}
        PreviewRow {
            color: "indigo"
            onShow: SystemPages.previewSpaceChange()
        }
    }

    SettingsSection {
        title: "Sounds"
        Repeater {
            model: ["agentApprovals", "aiUsage", "calls", "messages", "timers", "battery", "files", "updates", "everythingElse"]
            delegate: Column {
                id: sound
                required property string modelData
                required property int index
                width: parent ? parent.width : 400
                AlertSoundRow {
                    objectName: "soundRow." + sound.modelData
                    category: sound.modelData
                }
                SettingsRowRule { visible: sound.index < 8 }
            }
        }
    }

    SettingsSection {
        title: "System events"
        SettingsToggleRow { title: "Low battery alerts"; symbol: "battery.25percent"; color: "red"; field: "batteryAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Power connection alerts"; symbol: "bolt.fill"; color: "green"; field: "chargingAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Full charge alert"; symbol: "battery.100percent.bolt"; color: "green"; field: "fullChargeAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Download complete"; symbol: "arrow.down.circle.fill"; color: "blue"; field: "downloadAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "App install from disk image"; symbol: "shippingbox.fill"; color: "green"; field: "diskInstallAlerts" }
        SettingsRowRule {}
        SettingsToggleRow { title: "Keep-awake notification"; symbol: "cup.and.saucer.fill"; color: "yellow"; field: "caffeineAlerts" }
        SettingsRowRule {}
        PreviewRow {
            color: "blue"
            buttonTitle: "Battery"
            onShow: SystemPages.previewBattery()
        }
    }

    SettingsSection {
        title: "Privacy"
        SettingsToggleRow {
            title: "Camera use alerts"
            symbol: "video.badge.ellipsis"
            color: "orange"
            detail: "Warns when a camera is in use; it does not turn off other apps' cameras."
            field: "cameraAlerts"
        }
        SettingsRowRule {}
        PreviewRow {
            color: "orange"
            onShow: SystemPages.previewCamera()
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Caps Lock HUD"
            symbol: "capslock.fill"
            color: "orange"
            detail: "Show a brief island when Caps Lock changes."
            field: "capsLockHUD"
        }
    }
}
