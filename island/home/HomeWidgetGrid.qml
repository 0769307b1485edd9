pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Island

// The home grid: each card at the frame the first-fit placement gives it
// for the grid's own width. Its height is the placement's total height.
Item {
    id: root
    property var widgets: []
    property int columns: 1
    property real baseHeight: 146
    property real spacing: 10
    property bool editing: false
    // Card sizes change under HomeCards.revision. The revision is read in
    // the condition because the compiled binding drops a bare "void" read,
    // and the grid then kept its old frames after a resize.
    readonly property var layout: HomeCards.revision < 0
        ? ({ frames: [], height: 0 })
        : HomeCards.placements(root.widgets, root.columns, root.width, root.baseHeight, root.spacing)

    implicitWidth: 820
    implicitHeight: layout.height

    Repeater {
        model: root.widgets
        HomeGridCell {
            required property string modelData
            required property int index
            widget: modelData
            grid: root
            editing: root.editing
            readonly property var frame: root.layout.frames[index] || ({ x: 0, y: 0, width: 0, height: 0 })
            x: frame.x
            y: frame.y
            width: frame.width
            height: frame.height
        }
    }
}
