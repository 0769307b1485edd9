import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The open panel: under the notch a spacer, the header row, the content
// area and a bottom spacer, on the island's surface and inside its outline;
// over it the feature tour and the header popovers, which the outline does
// not clip.
Item {
    id: root
    objectName: "expandedPanel"
    // Kept while the island is closed; its views hear that they went.
    property bool open: true
    property bool resting: true
    // Opening is motion from its start. A closed panel takes back its open
    // size out of sight: its motion ends at once (`counting`), and no frame
    // comes for it a moment later.
    onOpenChanged: if (open) motion.settle()
    // Neither the window nor the panel's own size is moving.
    readonly property bool still: root.resting && !clipped.moving

    onWidthChanged: PanelView.setPanelSize(width, height)
    onHeightChanged: PanelView.setPanelSize(width, height)
    Component.onCompleted: PanelView.setPanelSize(width, height)

    // The faces' backing behind the panel (set by them). Open, it takes the
    // panel's look and grows into the panel's outline.
    property Item backing: null
    // How wide a band at each side of the panel the backing's outline does
    // not cover yet (its shoulders still wider, the badges' room not yet
    // gone); -1 while the two outlines differ in more than that (set by the
    // faces, which work it out with the backing's shape).
    property real uncovered: -1
    // Over a uniform look the panel's own surface would draw the backing's
    // pixels again, in every frame of a move and in a second smoothing pass
    // at its end: it is drawn only in the bands the backing leaves.
    readonly property bool ownSurface: !own.uniform || root.uncovered < 0
    IslandSurface {
        id: own
        objectName: "panelSurface"
        anchors.fill: parent
        visible: root.ownSurface
        radius: IslandRootModel.panelRadius
        panel: true
        shoulder: IslandRootModel.panelShoulder
        continuousCorners: false
        resting: root.resting
    }
    Repeater {
        model: 2
        Item {
            required property int index
            objectName: "panelSurfaceBand"
            visible: !root.ownSurface && root.uncovered > 0
            x: index === 0 ? 0 : root.width - width
            width: root.uncovered
            height: root.height
            clip: true
            NotchSilhouette {
                x: -parent.x
                width: root.width
                height: root.height
                radius: own.radius
                attached: own.attached
                shoulder: own.shoulder
                fillColor: own.ready ? own.look.color1 : "black"
            }
        }
    }

    Item {
        id: clipped
        anchors.fill: parent
        // Cut to the bounds, not by a mask of the outline: the content keeps
        // its padding inside the outline's corners and shoulders, and a mask
        // is an offscreen pass of the whole content each time the panel
        // comes to rest, dearer on a software rasteriser than the move.
        clip: true
        // Only a size that changes after creation is motion: a panel made at
        // its size is laid out at it, so what it shows is where it is.
        property bool made: false
        Component.onCompleted: made = true
        readonly property bool moving: motion.moving
        // While the panel moves its content keeps the open size (or the
        // panel's, if larger); still, it takes the panel's own size.
        SettlingSize {
            id: motion
            width: clipped.width
            height: clipped.height
            holdWidth: IslandRootModel.expandedWidth
            holdHeight: IslandRootModel.expandedHeight
            resting: root.resting
            counting: clipped.made && root.open
            onLaidOutChanged: clipped.retakePicture()
        }
        LayoutMirroring.enabled: AppModel.contentDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true

        // Still content inside a moving outline is drawn once into a
        // picture, and each frame of the move draws that one picture at the
        // panel's opacity instead of every card, text and symbol again. At
        // rest it draws itself as it is.
        readonly property bool inMotion: root.open && (!root.resting || clipped.moving)
        // The software renderer walks every node under each transform,
        // clip and opacity a frame changes (the surface's place, the panel's
        // cut and fade, the content's centring), hidden ones included: there
        // the content leaves the scene once its picture is drawn, and the
        // picture stays as it was drawn until the panel rests.
        readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
        property bool pictured: false
        onInMotionChanged: clipped.pictured = false
        // Only the picture that was drawn, not one made since for a new move.
        function keepPicture(drawn) {
            if (!drawn || picture.item !== drawn || drawn.sourceItem !== content)
                return
            clipped.pictured = true
            drawn.sourceItem = standIn
        }
        function retakePicture() {
            if (!picture.item)
                return
            clipped.pictured = false
            picture.item.sourceItem = content
            picture.item.scheduleUpdate()
        }
        Loader {
            id: picture
            objectName: "contentPicture"
            active: clipped.inMotion && clipped.software
            x: content.x
            width: content.width
            height: content.height
            sourceComponent: ShaderEffectSource {
                id: shot
                // Drawn once; a stand-in of the same size then takes the
                // content's place as the source, and the picture stays.
                live: false
                hideSource: true
                sourceItem: content
                // Drawn on whole pixels at its own size: unfiltered, the
                // raster engine copies its rows instead of sampling each pixel.
                smooth: false
                // Heard while the frame is drawn: the scene changes after it.
                onScheduledUpdateCompleted: Qt.callLater(clipped.keepPicture, shot)
            }
        }
        Item {
            id: standIn
            width: content.width
            height: content.height
            visible: false
        }

        // While the panel moves its content keeps the open size, centred,
        // and the moving outline reveals it: nothing inside is laid out
        // again at every frame. Still, it takes the panel's own size.
        Column {
            id: content
            objectName: "panelContent"
            x: Math.round((parent.width - width) / 2)
            width: motion.laidOutWidth
            height: motion.laidOutHeight
            spacing: 0
            visible: !clipped.pictured
            layer.enabled: clipped.inMotion && !clipped.software

            Item {
                width: parent.width
                height: PanelView.notchSpacer
            }
            PanelHeader {
                id: header
                width: parent.width
                height: 38
                horizontalPadding: PanelView.headerPadding
            }
            Item {
                id: contentArea
                objectName: "contentArea"
                width: parent.width
                height: Math.max(0, parent.height - PanelView.notchSpacer - header.height - 18)

                Item {
                    id: inner
                    x: PanelView.contentPadding
                    y: 5
                    width: Math.max(0, parent.width - 2 * PanelView.contentPadding)
                    height: Math.max(0, parent.height - 5)

                    // Fill: the tab is given exactly the area. Both layouts
                    // stay built, so a tab's kept view outlives a switch to a
                    // tab of the other layout.
                    Loader {
                        id: filled
                        anchors.fill: parent
                        visible: PanelView.contentFills
                        sourceComponent: fillComponent
                    }

                    // Scroll: the palette or a scrolling tab at its own height,
                    // the tab centred while shorter than the area.
                    Flickable {
                        id: scroller
                        objectName: "contentScroll"
                        anchors.fill: parent
                        visible: !PanelView.contentFills
                        interactive: contentHeight > height
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        contentWidth: width
                        contentHeight: Math.max(height, scrolled.item ? scrolled.item.implicitHeight : 0)
                        readonly property string identity: PanelView.scrollIdentity
                        onIdentityChanged: contentY = 0
                        // Each letter refilters the grid: the field stays in view.
                        readonly property string query: AppModel.commandQuery
                        onQueryChanged: contentY = 0

                        Loader {
                            id: scrolled
                            width: scroller.width
                            height: item ? item.implicitHeight : 0
                            // The palette hangs from the top, so its field does not
                            // move as the grid below it shrinks and grows.
                            y: AppModel.commandPaletteOpen ? 0 : Math.max(0, (scroller.height - height) / 2)
                            sourceComponent: AppModel.commandPaletteOpen ? paletteComponent : tabComponent
                        }
                    }
                    Component {
                        id: fillComponent
                        TabContent { live: root.open && PanelView.contentFills }
                    }
                    Component {
                        id: paletteComponent
                        CommandPalette {}
                    }
                    Component {
                        id: tabComponent
                        TabContent {
                            scrolls: true
                            live: root.open && !PanelView.contentFills
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: 18
            }
        }
    }

    // The feature tour, only while it or the release notes are open.
    Loader {
        id: tour
        anchors.fill: parent
        readonly property url file: Qt.resolvedUrl("FeatureTourOverlay.qml")
        active: PanelView.tourOpen && IslandRootModel.hasFace(file)
        source: active ? file : ""
        onLoaded: {
            if (item.hasOwnProperty("contentTop"))
                item.contentTop = Qt.binding(() => PanelView.tourContentTop)
        }
    }

    PopoverLayer {
        anchors.fill: parent
    }
}
