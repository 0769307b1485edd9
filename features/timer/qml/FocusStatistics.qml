pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Timer

// Today, streak and total; the total opens the week's chart.
Item {
    id: root
    property real topPadding: 0
    property bool showingWeek: false
    signal showingWeekRequested(bool open)
    implicitHeight: topPadding + 21

    Row {
        y: root.topPadding
        width: parent.width
        spacing: 6
        Repeater {
            model: TimerModel.stats
            delegate: IslandPressButton {
                id: chip
                required property var modelData
                required property int index
                readonly property bool isTotal: index === 2
                objectName: "stat_" + index
                width: (root.width - 12) / 3
                enabled: isTotal
                // Only ever opens: the popover's own dismissal closes it.
                onClicked: root.showingWeekRequested(true)
                contentItem: Rectangle {
                    implicitHeight: 21
                    radius: 10.5
                    color: UiStyle.grey(0.07)
                    Row {
                        anchors.centerIn: parent
                        spacing: 3
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: chip.modelData.symbol
                            size: 9
                            color: UiStyle.white(0.5)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.count
                            font: Kit.font(10, Font.Medium)
                            color: UiStyle.white(0.88)
                            textFormat: Text.PlainText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.label
                            font: Kit.font(10, Font.Medium)
                            color: UiStyle.white(0.5)
                            textFormat: Text.PlainText
                        }
                    }
                }
                Popup {
                    objectName: "weekPopover"
                    visible: chip.isTotal && root.showingWeek
                    x: (chip.width - width) / 2
                    y: -height - 6
                    padding: 16
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                    onClosed: root.showingWeekRequested(false)
                    background: Rectangle {
                        radius: 12
                        color: UiStyle.grey(0.13)
                        border.width: 0.7
                        border.color: UiStyle.white(0.12)
                    }
                    contentItem: WeekChart {}
                }
            }
        }
    }
}
