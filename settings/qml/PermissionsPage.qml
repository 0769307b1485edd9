pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Permissions page: each grant with its state and action, the guide,
// the screen lock, the input devices and the camera guard.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component ActionRow: SettingsRow {
        id: row
        property string buttonTitle
        signal act()
        SettingsActionButton {
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            text: Kit.tr(row.buttonTitle)
            onClicked: row.act()
        }
    }

    SettingsSection {
        title: "Permission status"
        ActionRow {
            title: "Check permissions"
            symbol: "arrow.clockwise"
            color: "cyan"
            detail: "Recheck access after returning from System Settings."
            buttonTitle: "Refresh"
            onAct: SettingsShell.refreshPermissionStatuses()
        }
        Repeater {
            model: PermissionsPage.rows
            delegate: Column {
                id: grant
                required property var modelData
                width: parent ? parent.width : 400
                SettingsRowRule {}
                SettingsRow {
                    objectName: "permission." + grant.modelData.kind
                    title: grant.modelData.title
                    symbol: grant.modelData.symbol
                    color: grant.modelData.color
                    detail: grant.modelData.detail
                    Row {
                        visible: grant.modelData.granted
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        spacing: 4
                        Accessible.name: Kit.tr(grant.modelData.grantedText)
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "checkmark.circle.fill"
                            size: 11
                            color: SettingsPalette.named("green")
                        }
                        Text {
                            text: Kit.tr(grant.modelData.grantedText)
                            font: Kit.font(11, Font.DemiBold)
                            color: SettingsPalette.named("green")
                            textFormat: Text.PlainText
                        }
                    }
                    SettingsActionButton {
                        objectName: "permissionButton"
                        visible: !grant.modelData.granted
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        text: Kit.tr(grant.modelData.button)
                        onClicked: PermissionsPage.request(grant.modelData.kind)
                    }
                }
            }
        }
    }

    SettingsSection {
        title: "Setup"
        ActionRow {
            title: "Permission guide"
            symbol: "hand.raised.fill"
            color: "orange"
            detail: "Review access for the tools you use."
            buttonTitle: "Open guide"
            onAct: PermissionsPage.openGuide()
        }
    }

    SettingsSection {
        title: "Lock screen"
        ActionRow {
            title: "Lock screen"
            symbol: "lock.fill"
            color: "indigo"
            detail: "Hold the island button for 1 second."
            buttonTitle: "Lock"
            onAct: PermissionsPage.lockScreen()
        }
    }

    SettingsSection {
        title: "Microphone"
        Repeater {
            model: PermissionsPage.microphones
            delegate: SettingsRow {
                id: device
                required property var modelData
                // A device's name is shown as it is.
                localized: true
                title: device.modelData.name
                symbol: device.modelData.muted ? "mic.slash.fill" : "mic.fill"
                color: device.modelData.muted ? "red" : "gray"
                detail: Kit.tr("System mute available")
                Symbol {
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    name: "checkmark.circle.fill"
                    size: 14
                    color: SettingsPalette.named("green")
                }
            }
        }
        SettingsRowRule {}
        Item {
            width: parent ? parent.width : 400
            height: muteButton.height + 24
            SettingsActionButton {
                id: muteButton
                objectName: "muteButton"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr(PermissionsPage.microphoneMuted ? "Unmute microphone" : "Mute microphone")
                onClicked: PermissionsPage.toggleMicrophone()
            }
        }
        Text {
            x: 12
            width: parent ? parent.width - 24 : 376
            bottomPadding: 9
            text: Kit.tr("Muting input does not remove an app's microphone permission.")
            font: Kit.font(10)
            color: UiStyle.white(0.55)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    SettingsSection {
        title: "Camera guard"
        SettingsToggleRow {
            title: "Camera use alerts"
            symbol: "video.badge.ellipsis"
            color: "orange"
            detail: "Warns when a camera is in use; it does not turn off other apps' cameras."
            field: "cameraAlerts"
        }
        SettingsRowRule {}
        ActionRow {
            title: "Camera permissions"
            symbol: "video.fill"
            color: "orange"
            detail: "Control camera access for each app in System Settings."
            buttonTitle: "Open"
            onAct: PermissionsPage.openCameraPane()
        }
        SettingsRowRule {}
        ActionRow {
            title: "Preview"
            symbol: "play.fill"
            color: "orange"
            buttonTitle: "Show"
            onAct: SystemPages.previewCamera()
        }
    }
}
