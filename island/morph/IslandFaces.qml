pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The island's faces over its backing: the permission guide, the Pomodoro
// completion card, the open panel or the closed island's face, chosen and
// sized by IslandRootModel. Hover and the context menu are reported here.
Item {
    id: faces
    objectName: "islandFaces"
    property bool renderingActive: false
    property bool resting: true
    readonly property string face: IslandRootModel.face
    // Worked out once per size in C++: the backing, the open panel's
    // cross-fade and place, the morph and the outline the window is cut to.
    // The shell reads the outline from here. The root places the faces in
    // one step per frame.
    readonly property FacesFrame frame: FacesFrame {
        item: faces
        badgeStripHeight: MorphHost.closedHeight
    }

    // The surface behind every face; it follows the window frame as is.
    IslandSurface {
        id: backing
        objectName: "backing"
        x: faces.frame.backingX
        width: faces.frame.backingWidth
        height: faces.height
        radius: faces.frame.radius
        panel: faces.frame.panelLook
        shoulder: faces.frame.shoulder
        continuousCorners: faces.frame.continuousCorners
        resting: faces.resting
    }

    // The permission guide and the completion card take the face transition.
    IslandFace {
        anchors.fill: parent
        visible: faces.face === "permissionGuide" || faces.face === "pomodoroCompletion"
        info: visible ? IslandRootModel.faceInfo : ({})
        fadeSeconds: IslandRootModel.faceFadeSeconds
        renderingActive: faces.renderingActive
    }

    // The closed island's face; while the panel grows it fades out beside
    // the panel instead.
    IslandFace {
        id: compact
        objectName: "compactFace"
        readonly property bool crossFading: faces.face === "openPanel"
        visible: faces.face === "compact" || (crossFading && faces.frame.showClosed)
        x: crossFading ? faces.frame.closedX : 0
        width: crossFading ? faces.frame.closedWidth : faces.width
        height: crossFading ? faces.frame.closedHeight : faces.height
        opacity: crossFading ? faces.frame.closedOpacity : 1
        enabled: !crossFading
        // Hidden behind the open panel it keeps the face it showed, without
        // following changes: the next close shows it again instead of
        // building it anew, and takes up what changed meanwhile.
        info: shownInfo
        property var shownInfo: ({})
        Binding on shownInfo {
            when: compact.visible
            value: IslandRootModel.compactFaceInfo
            restoreMode: Binding.RestoreNone
        }
        fadeSeconds: IslandRootModel.faceFadeSeconds
        morphProgress: faces.frame.morphProgress
        renderingActive: faces.renderingActive
    }

    // Made at the first open and kept: a later open shows it again with its
    // header and tab views as they were.
    Loader {
        id: panel
        objectName: "openPanel"
        readonly property bool open: faces.face === "openPanel"
        property bool made: false
        onOpenChanged: if (open) made = true
        Component.onCompleted: if (open) made = true
        active: open || made
        visible: open
        // Closed, it holds the open size: nothing hidden follows the window.
        x: open ? faces.frame.panelX : 0
        width: open ? faces.frame.panelWidth : IslandRootModel.expandedWidth
        height: open ? faces.frame.panelHeight : IslandRootModel.expandedHeight
        opacity: faces.frame.panelOpacity
        enabled: open && faces.frame.panelTakesClicks
        source: "ExpandedPanel.qml"
        onLoaded: {
            item.open = Qt.binding(() => panel.open)
            item.resting = Qt.binding(() => faces.resting)
            item.backing = backing
            item.uncovered = Qt.binding(() => faces.frame.bands)
        }
    }

    HoverHandler {
        onHoveredChanged: IslandRootModel.pointerChanged(hovered)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: (point) => faces.popupMenuAt(faces.mapToGlobal(point.position))
    }
    // Made at the first right click: the resting island loads no menu (its
    // controls' module costs the first frame more than all the rest).
    property QtObject menu: null
    function popupMenuAt(globalPoint) {
        if (!menu)
            menu = Qt.createComponent("IslandContextMenu.qml").createObject(faces)
        menu.popupAt(globalPoint)
    }
}
