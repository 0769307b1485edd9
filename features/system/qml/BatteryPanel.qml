pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.System

// The header's battery popover: the computer's row with its charge, time
// and condition, then one row per accessory battery. Each time it comes on
// screen both stores refresh under their own limits.
Item {
    id: root
    objectName: "batteryPanel"
    readonly property bool ready: BatteryPanelInfo !== null && BatteryPanelInfo.accessories !== undefined
    readonly property var computer: ready ? BatteryPanelInfo.computer : ({})
    readonly property color green: Qt.rgba(0.17, 0.72, 0.34, 1)

    implicitWidth: 320
    implicitHeight: column.implicitHeight + 26

    Component.onCompleted: if (ready) BatteryPanelInfo.shown()

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0.095, 0.095, 0.095, 1)
        border.width: 0.8
        border.color: UiStyle.white(0.12)
    }

    component LevelBar: Row {
        id: level
        property var bar: ({ width: 0, red: false, figure: "" })
        spacing: 8
        Item {
            width: 40
            height: 4
            anchors.verticalCenter: parent.verticalCenter
            Rectangle { anchors.fill: parent; radius: 2; color: UiStyle.white(0.12) }
            Rectangle {
                objectName: "levelBarFill"
                width: level.bar.width
                height: 4
                radius: 2
                color: level.bar.red ? "#ff3b30" : root.green
            }
        }
        Text {
            width: 34
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: level.bar.figure
            font: Kit.font(11, Font.Bold, Typography.Monospaced)
            color: UiStyle.white(0.55)
            textFormat: Text.PlainText
        }
    }

    Column {
        id: column
        x: 14
        y: 13
        width: root.width - 28
        spacing: 12

        Row {
            objectName: "computerRow"
            width: column.width
            spacing: 9
            visible: root.computer.title !== undefined
            Item {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    anchors.centerIn: parent
                    name: root.computer.externalPower ? "bolt.fill" : "laptopcomputer"
                    color: root.computer.externalPower ? root.green : UiStyle.white(0.5)
                    size: 16
                }
            }
            Column {
                width: column.width - 27
                spacing: 3
                Row {
                    width: parent.width
                    spacing: 5
                    Text {
                        objectName: "computerTitle"
                        width: parent.width - computerLevel.width - 7
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.computer.title || ""
                        font: Kit.font(11, Font.Bold)
                        color: "white"
                        elide: Text.ElideRight
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * 0.9
                        textFormat: Text.PlainText
                    }
                    LevelBar {
                        id: computerLevel
                        anchors.verticalCenter: parent.verticalCenter
                        bar: root.computer.bar || ({ width: 0, red: false, figure: "" })
                    }
                }
                Text {
                    objectName: "timeLine"
                    visible: text.length > 0
                    text: root.computer.timeLine || ""
                    font: Kit.font(9, Font.DemiBold)
                    color: UiStyle.white(0.45)
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "detailsLine"
                    width: parent.width
                    text: root.computer.detailsLine || ""
                    font: Kit.font(9, Font.DemiBold)
                    color: UiStyle.white(0.45)
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }

        Repeater {
            model: root.ready ? BatteryPanelInfo.accessories : []
            delegate: Row {
                id: row
                required property var modelData
                objectName: "accessory-" + modelData.id
                width: column.width
                spacing: 9
                Item {
                    width: 18
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    Symbol {
                        anchors.centerIn: parent
                        name: row.modelData.symbol
                        color: UiStyle.white(0.5)
                        size: 15
                    }
                }
                Text {
                    width: column.width - 27 - 9 - rowLevel.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    font: Kit.font(11, Font.Bold)
                    color: "white"
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                LevelBar {
                    id: rowLevel
                    anchors.verticalCenter: parent.verticalCenter
                    bar: row.modelData.bar
                }
            }
        }
    }
}
