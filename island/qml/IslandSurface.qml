import QtQuick

// The island's background inside its outline. Hanging from the screen edge
// (panel or attached pill) the top corners lie above the item and are clipped.
Item {
    id: surface
    property real radius: 12
    property bool panel: false
    property real shoulder: 0
    property bool continuousCorners: false
    property bool attached: true

    clip: attached
    Rectangle {
        x: 0
        y: surface.attached ? -surface.radius : 0
        width: parent.width
        height: parent.height - y
        radius: surface.radius
        color: "black"
        antialiasing: true
    }
}
