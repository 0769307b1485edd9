pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// Titled segments over a string setting; the segment whose value is the
// selection is marked. Titles are English and shown translated; a choice
// stores the value. With `stretches` the segments share the width.
Rectangle {
    id: root
    // [{title, value}]
    property var options: []
    property string selection
    property bool stretches: false
    signal chosen(string value)

    readonly property real segmentWidth: options.length > 0 ? (width - 2 - 2 * (options.length - 1)) / options.length : 0

    implicitWidth: row.implicitWidth + 2
    implicitHeight: 26
    radius: 8
    color: SettingsPalette.named("#1d1d1d")

    Row {
        id: row
        x: 1
        y: 1
        spacing: 2
        Repeater {
            model: root.options
            delegate: Rectangle {
                id: segment
                required property var modelData
                readonly property bool chosenOne: String(modelData.value) === root.selection
                objectName: "segment_" + modelData.value
                width: root.stretches ? root.segmentWidth : label.implicitWidth + 20
                height: 24
                radius: 6
                color: chosenOne ? SettingsPalette.named("#3b3b3b") : "transparent"
                border.width: chosenOne ? 0.6 : 0
                border.color: UiStyle.white(0.16)
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                Accessible.selected: chosenOne
                Accessible.onPressAction: root.chosen(String(segment.modelData.value))
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 20)
                    text: Kit.tr(segment.modelData.title)
                    font: Kit.font(11, Font.Medium)
                    color: segment.chosenOne ? "white" : UiStyle.white(0.55)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.chosen(String(segment.modelData.value))
                }
            }
        }
    }
}
