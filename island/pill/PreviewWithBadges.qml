pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Island

// A preview beside the badge strip: the preview takes what the strip leaves,
// so the badges stay in place while the pill grows into the preview.
Item {
    id: root
    property Component preview
    // Where a caller that builds the preview itself puts it.
    readonly property Item contentHolder: content

    Item {
        id: content
        x: 0
        y: 0
        width: Math.max(0, root.width - strip.width)
        height: root.height
        Loader {
            anchors.fill: parent
            sourceComponent: root.preview
        }
    }
    MiniBadgeStrip {
        id: strip
        x: content.width
        y: 0
    }
}
