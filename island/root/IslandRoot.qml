import QtQuick
import Tarvio.Island

// The island's content inside its window: the surface is a rectangle the
// shell places; everything around it is transparent and takes no clicks.
Item {
    id: root
    property rect surfaceRect: Qt.rect(0, 0, width, height)
    property real cornerRadius: 12
    property bool allCorners: false
    property bool renderingActive: false
    // The window is the surface: no move is under way (set by the shell).
    property bool resting: true
    // The faces' geometry, whose outline (surface coordinates) the shell cuts
    // the window to; null while the faces are missing, and the plain shape
    // is cut.
    readonly property QtObject facesFrame: faces.status === Loader.Ready && faces.item.frame !== undefined
        ? faces.item.frame : null

    // On whole pixels, as the window's cut is, and sized in one step.
    SurfacePlace {
        target: surface
        rect: root.surfaceRect
    }
    Item {
        id: surface
        objectName: "surface"

        // The faces, loaded so the window still shows the plain shape the
        // shell asks for where the island's module is missing (a window
        // tested on its own).
        Loader {
            id: faces
            anchors.fill: parent
            source: "IslandFaces.qml"
            onLoaded: {
                item.renderingActive = Qt.binding(() => root.renderingActive)
                item.resting = Qt.binding(() => root.resting)
            }
        }
        // Made only while shown: a hidden rounded rectangle is still drawn
        // anew at each change of its size, every frame of a move.
        Loader {
            anchors.fill: parent
            active: faces.status !== Loader.Ready
            sourceComponent: Item {
                clip: !root.allCorners
                // Hanging from the screen edge, the rounded top corners lie
                // above the surface and are clipped away: one shape, so no seam.
                Rectangle {
                    x: 0
                    y: root.allCorners ? 0 : -root.cornerRadius
                    width: parent.width
                    height: parent.height - y
                    color: "black"
                    radius: root.cornerRadius
                    antialiasing: true
                }
            }
        }
    }
}
