import QtQuick

// The island's content inside its window: the surface is a rectangle the
// shell places; everything around it is transparent and takes no clicks.
Item {
    id: root
    property rect surfaceRect: Qt.rect(0, 0, width, height)
    property real cornerRadius: 12
    property bool allCorners: false
    property bool renderingActive: false

    Item {
        id: surface
        objectName: "surface"
        x: root.surfaceRect.x
        y: root.surfaceRect.y
        width: root.surfaceRect.width
        height: root.surfaceRect.height

        Rectangle {
            anchors.fill: parent
            color: "black"
            radius: root.cornerRadius
            antialiasing: true
            // Square top corners while the island hangs from the screen edge.
            Rectangle {
                visible: !root.allCorners
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Math.min(parent.height / 2, root.cornerRadius)
                color: "black"
            }
        }
    }
}
