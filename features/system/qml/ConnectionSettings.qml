pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System

// The "Connections" page's content: the two switches, the connected audio
// outputs with a way to make one the system's output, and the accessory
// batteries found around.
Column {
    id: root
    objectName: "connectionSettings"
    width: parent ? parent.width : 0
    readonly property bool ready: ConnectionSettingsInfo !== null && ConnectionSettingsInfo.outputs !== undefined

    Component.onCompleted: if (ready) ConnectionSettingsInfo.shown()

    component SwitchRow: Item {
        id: row
        property string title
        property bool isOn: false
        signal toggled(bool on)
        width: parent ? parent.width : 0
        implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight)
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: Kit.tr(row.title)
            textFormat: Text.PlainText
            font: Kit.font(12)
            color: "white"
        }
        IslandSwitch {
            id: toggle
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            label: Kit.tr(row.title)
            isOn: row.isOn
            onToggled: on => row.toggled(on)
        }
    }

    Rectangle {
        width: root.width
        height: box.implicitHeight + 30
        radius: 8
        color: UiStyle.white(0.035)
        Column {
            id: box
            x: 15
            y: 15
            width: parent.width - 30
            spacing: 15

            SwitchRow {
                objectName: "connectionAlertsSwitch"
                title: "Connection alerts"
                isOn: root.ready && ConnectionSettingsInfo.connectionAlerts
                onToggled: on => ConnectionSettingsInfo.connectionAlerts = on
            }
            SwitchRow {
                objectName: "accessoryFullChargeSwitch"
                title: "Accessory full-charge alerts"
                isOn: root.ready && ConnectionSettingsInfo.accessoryFullCharge
                onToggled: on => ConnectionSettingsInfo.accessoryFullCharge = on
            }
            Text {
                text: Kit.tr("Connected audio outputs")
                textFormat: Text.PlainText
                font: Kit.font(11, Font.DemiBold)
                color: UiStyle.white(0.55)
            }
            Repeater {
                model: root.ready ? ConnectionSettingsInfo.outputs : []
                delegate: Item {
                    id: output
                    required property var modelData
                    objectName: "output-" + modelData.id
                    width: box.width
                    height: 24
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: "headphones"; color: "#0a84ff"; size: 12 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: output.modelData.name
                            textFormat: Text.PlainText
                            font: Kit.font(12)
                            color: "white"
                        }
                    }
                    SettingsActionButton {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr(output.modelData.selected ? "Selected" : "Select")
                        enabled: !output.modelData.selected
                        onClicked: ConnectionSettingsInfo.select(output.modelData.id)
                    }
                }
            }
            Repeater {
                model: root.ready ? ConnectionSettingsInfo.batteries : []
                delegate: Item {
                    id: battery
                    required property var modelData
                    width: box.width
                    height: 20
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Symbol { anchors.verticalCenter: parent.verticalCenter; name: battery.modelData.symbol; color: "#30d158"; size: 12 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: battery.modelData.name
                            textFormat: Text.PlainText
                            font: Kit.font(12)
                            color: "white"
                        }
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: battery.modelData.figure
                        textFormat: Text.PlainText
                        font: Kit.font(12, Font.Normal, Typography.Monospaced)
                        color: UiStyle.white(0.8)
                    }
                }
            }
            Item {
                width: box.width
                height: 24
                SettingsActionButton {
                    anchors.right: parent.right
                    text: Kit.tr("Refresh")
                    onClicked: ConnectionSettingsInfo.refresh()
                }
            }
        }
    }
}
