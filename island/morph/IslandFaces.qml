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
    // The size the shapes below are computed for. The root binds it to its
    // surface rectangle, which a move sets once per frame: computed from
    // width and height, each frame would compute them twice, once per side.
    property size extent: Qt.size(width, height)
    // The revision is read in a condition: the compiled bindings drop a bare
    // "void" read, and with it their updates.
    readonly property var backingShape: IslandRootModel.revision < 0 ? undefined
                                                                     : IslandRootModel.backing(extent.width, extent.height)
    readonly property var fade: IslandRootModel.revision < 0 ? undefined : IslandRootModel.crossFade(extent.width, extent.height)
    readonly property real morphProgress: IslandRootModel.revision < 0 ? 0 : IslandRootModel.morphProgress(extent.height)
    // The open panel's place and the bands its own surface draws, worked out
    // once per size: bound to the items' own geometry, which a frame changes
    // a side at a time, the bands went through several sizes a frame and the
    // panel's surface was shown and hidden again at each.
    readonly property var panelPlace: IslandRootModel.revision < 0 ? undefined
                                                                    : IslandRootModel.openPanel(extent.width, extent.height)
    // The backing's outline in this item, for windows without a compositor
    // whose visible shape must be cut to it.
    // Closed, the badges' room right of the pill is cut too.
    // Read from the shape itself, height included, not the backing's
    // properties or the extent: each of those changes on its own, and each
    // change would make it anew and have the window's cut read it again.
    readonly property var outline: ({
        x: faces.backingShape.x, width: faces.backingShape.width, height: faces.backingShape.height,
        radius: faces.backingShape.radius, shoulder: faces.backingShape.shoulder,
        continuousCorners: faces.backingShape.continuousCorners,
        badges: faces.face === "compact" ? faces.backingShape.widthReduction : 0, badgeStripHeight: MorphHost.closedHeight
    })

    // The surface behind every face; it follows the window frame as is.
    IslandSurface {
        id: backing
        objectName: "backing"
        x: faces.backingShape.x
        width: faces.backingShape.width
        height: faces.height
        radius: faces.backingShape.radius
        panel: faces.backingShape.panel
        shoulder: faces.backingShape.shoulder
        continuousCorners: faces.backingShape.continuousCorners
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
        visible: faces.face === "compact" || (crossFading && faces.fade.showClosed)
        x: crossFading ? faces.fade.closedX : 0
        width: crossFading ? faces.fade.closedWidth : faces.width
        height: crossFading ? faces.fade.closedHeight : faces.height
        opacity: crossFading ? faces.fade.closedOpacity : 1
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
        morphProgress: faces.morphProgress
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
        x: open ? faces.panelPlace.x : 0
        width: open ? faces.panelPlace.width : IslandRootModel.expandedWidth
        height: open ? faces.panelPlace.height : IslandRootModel.expandedHeight
        opacity: faces.fade.panelOpacity
        enabled: open && faces.fade.panelTakesClicks
        source: "ExpandedPanel.qml"
        onLoaded: {
            item.open = Qt.binding(() => panel.open)
            item.resting = Qt.binding(() => faces.resting)
            item.backing = backing
            item.uncovered = Qt.binding(() => faces.panelPlace.bands)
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
