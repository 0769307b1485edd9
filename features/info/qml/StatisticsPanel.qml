pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tarvio.Ui
import Tarvio.Info

// The detailed statistics popover: load, temperature, fans, graphics,
// memory, storage and network, then the top processes by processor share or
// energy. While it is on screen it keeps the detailed sampling going.
Item {
    id: root
    objectName: "statisticsPanel"
    // The height the island can give the card.
    property real availableHeight: 360
    // "CPU" or "Energy"; not kept between showings.
    property string processSort: "CPU"
    readonly property var rows: Statistics.rows
    readonly property var processes: root.processSort === "CPU" ? Statistics.processesByCPU : Statistics.processesByEnergy

    implicitWidth: 260
    implicitHeight: Math.max(1, Math.min(360, availableHeight))

    Component.onCompleted: Statistics.panelShown(true)
    Component.onDestruction: Statistics.panelShown(false)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0.1, 0.1, 0.1, 1)
        border.width: 0.8
        border.color: Qt.rgba(1, 1, 1, 0.13)
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        clip: true
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        Column {
            width: scroller.availableWidth
            padding: 10

            Repeater {
                model: root.rows
                delegate: StatRow {
                    required property var modelData
                    width: scroller.availableWidth - 20
                    row: modelData
                }
            }

            Item { width: 1; height: 11 }
            Rectangle { width: scroller.availableWidth - 20; height: 1; color: Qt.rgba(1, 1, 1, 0.18) }
            Item { width: 1; height: 11 }

            RowLayout {
                width: scroller.availableWidth - 20
                spacing: 7
                Text {
                    Layout.leftMargin: 4
                    text: Statistics.translate("Top processes").toUpperCase()
                    color: Qt.rgba(1, 1, 1, 0.48)
                    font: Kit.font(10, Font.Bold)
                    textFormat: Text.PlainText
                }
                Item { Layout.fillWidth: true }
                Repeater {
                    model: ["CPU", "Energy"]
                    delegate: Button {
                        id: sortButton
                        required property string modelData
                        readonly property bool chosen: root.processSort === modelData
                        objectName: "sort" + modelData
                        Layout.rightMargin: modelData === "Energy" ? 4 : 0
                        implicitHeight: 22
                        leftPadding: 9
                        rightPadding: 9
                        Accessible.name: Statistics.translate("Sort by") + " " + Statistics.translate(modelData)
                        onClicked: root.processSort = modelData
                        contentItem: Text {
                            text: Statistics.translate(sortButton.modelData)
                            color: sortButton.chosen ? "black" : Qt.rgba(1, 1, 1, 0.5)
                            font: Kit.font(10, Font.Bold)
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                        }
                        background: Rectangle {
                            radius: height / 2
                            color: sortButton.chosen ? "orange" : Qt.rgba(1, 1, 1, 0.09)
                        }
                    }
                }
            }
            Item { width: 1; height: 6 }

            Text {
                visible: !Statistics.hasProcesses
                leftPadding: 5
                rightPadding: 5
                topPadding: 8
                bottomPadding: 8
                text: Statistics.translate("Loading…")
                color: Qt.rgba(1, 1, 1, 0.55)
                font: Kit.font(11)
                textFormat: Text.PlainText
            }
            Repeater {
                model: root.processes
                delegate: RowLayout {
                    id: processRow
                    required property var modelData
                    objectName: "process_" + modelData.id
                    width: scroller.availableWidth - 20
                    height: 25
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        Layout.leftMargin: 5
                        text: processRow.modelData.name
                        color: "white"
                        font: Kit.font(11, Font.DemiBold)
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    Text {
                        Layout.rightMargin: 5
                        text: processRow.modelData.figure
                        color: Qt.rgba(1, 1, 1, 0.5)
                        font: Kit.font(11, Font.DemiBold)
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    // One figure: symbol, title, an optional gauge and the value.
    component StatRow: RowLayout {
        id: statRow
        property var row
        objectName: "statRow_" + row.title
        height: Math.max(25, implicitHeight)
        spacing: 9
        Symbol {
            Layout.leftMargin: 4
            Layout.preferredWidth: 15
            name: statRow.row.symbol
            size: 11
            color: Qt.rgba(1, 1, 1, 0.45)
        }
        Text {
            Layout.fillWidth: true
            text: statRow.row.title
            color: "white"
            font: Kit.font(11, Font.DemiBold)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.9
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Rectangle {
            visible: statRow.row.hasGauge
            Layout.preferredWidth: 40
            Layout.preferredHeight: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.12)
            Rectangle {
                objectName: "gauge"
                width: statRow.row.gaugeWidth
                height: 4
                radius: 2
                color: statRow.row.gaugeColor
            }
        }
        Text {
            Layout.preferredWidth: 70
            Layout.rightMargin: 4
            horizontalAlignment: Text.AlignRight
            text: statRow.row.value
            color: Qt.rgba(1, 1, 1, 0.5)
            font: Kit.font(10, Font.DemiBold)
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: font.pointSize * 0.85
            textFormat: Text.PlainText
        }
    }
}
