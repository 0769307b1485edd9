pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui

// A segmented chooser whose light capsule slides to the chosen option. The
// caller owns `selection` and stores what `chosen` hands it.
Item {
    id: root
    property var options: []
    property string selection
    // The settings' reduce-motion switch: the highlight then jumps.
    property bool reduceMotion: false
    signal chosen(string option)

    readonly property int selectedIndex: UiStyle.segmentIndex(options, selection)
    readonly property real segmentWidth: options.length > 0 ? (width - 4) / options.length : 0

    implicitWidth: 260
    implicitHeight: 30

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: UiStyle.grey(0.1)
    }
    Rectangle {
        id: highlight
        objectName: "highlight"
        visible: root.selectedIndex >= 0
        y: 2
        height: 26
        width: root.segmentWidth
        radius: height / 2
        color: UiStyle.grey(0.82)
        x: 2 + Math.max(0, root.selectedIndex) * root.segmentWidth
        Behavior on x {
            enabled: !root.reduceMotion && highlight.visible
            SpringAnimation { spring: 6.3; damping: 0.8; epsilon: 0.25 }
        }
    }
    Row {
        x: 2
        y: 2
        Repeater {
            model: root.options
            delegate: FullHitButton {
                id: segment
                required property string modelData
                required property int index
                objectName: "segment_" + modelData
                width: root.segmentWidth
                height: 26
                containmentMask: QtObject {
                    function contains(point: point): bool {
                        const r = segment.height / 2
                        const x = Math.min(Math.max(point.x, r), segment.width - r)
                        return point.y >= 0 && point.y <= segment.height && Math.hypot(point.x - x, point.y - r) <= r
                    }
                }
                contentItem: Text {
                    text: Kit.tr(segment.modelData)
                    font: Kit.font(11, Font.DemiBold)
                    color: segment.index === root.selectedIndex ? "black" : UiStyle.white(0.45)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                }
                onClicked: root.chosen(segment.modelData)
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: "transparent"
        border.width: 0.7
        border.color: UiStyle.white(0.12)
    }
}
