pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as C
import Tarvio.Ui

// Previous (or back 15 s), play or pause, next (or forward 15 s), as the
// view model names them; each view sets its sizes.
Row {
    id: root
    required property var media
    property real outerFrame: 34
    property real outerSymbol: 14
    property real middleFrame: 40
    property real middleSymbol: 15
    property color middleFill: Qt.rgba(0.16, 0.16, 0.16, 1)
    property string objectPrefix: "mediaTransport"

    Repeater {
        model: [root.media.left, root.media.middle, root.media.right]
        IslandPressButton {
            id: button
            required property var modelData
            required property int index
            readonly property bool middle: index === 1
            objectName: root.objectPrefix + index
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            Accessible.name: modelData.label
            hoverEnabled: true
            IslandToolTip {
                visible: parent.hovered && !middle
                text: modelData.label
            }
            onClicked: root.media.transport(index)
            contentItem: Item {
                implicitWidth: button.middle ? root.middleFrame : root.outerFrame
                implicitHeight: implicitWidth
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    visible: button.middle
                    color: root.middleFill
                }
                Symbol {
                    anchors.centerIn: parent
                    name: button.modelData.symbol
                    size: button.middle ? root.middleSymbol : root.outerSymbol
                }
            }
        }
    }
}
