pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Qt5Compat.GraphicalEffects
import Tarvio.Ui
import Tarvio.Island

// Over the open panel while the tour or the release notes show: the shade
// with a hole around the step's target, the accent ring and the card
// placed where it hides least of the target. Shade and ring take no input,
// so the panel beneath stays usable; nothing here animates.
Item {
    id: root
    objectName: "featureTourOverlay"
    // Where the panel's content begins, in this item's coordinates.
    property real contentTop: 42
    property real cardHeight: TourLayout.initialCardHeight
    readonly property bool notes: FeatureTour.releaseNotesOpen
    readonly property url notesFile: Qt.resolvedUrl("ReleaseNotesView.qml")

    // The step's target in this item's coordinates, or undefined.
    readonly property var target: {
        // Read in a condition: the compiled binding drops bare "void" reads.
        if (FeatureTourTargets.revision < 0 || root.width < 0 || root.height < 0)
            return undefined
        if (root.notes)
            return undefined
        const r = FeatureTourTargets.sceneRect(FeatureTour.target)
        if (r === undefined)
            return undefined
        return root.mapFromItem(null, r.x, r.y, r.width, r.height)
    }
    readonly property var place: TourLayout.overlay(width, height, contentTop, notes, cardHeight, target)

    Component.onCompleted: FeatureTourTargets.watch(true)
    Component.onDestruction: FeatureTourTargets.watch(false)

    Shape {
        id: shade
        objectName: "tourShade"
        anchors.fill: parent
        enabled: false
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: Qt.rgba(0, 0, 0, 0.55)
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: TourLayout.shadePath(root.width, root.height, root.place.hole)
            }
        }
    }

    Item {
        id: ring
        objectName: "tourRing"
        readonly property var r: root.place.ring
        visible: r !== undefined
        enabled: false
        x: r ? r.x : 0
        y: r ? r.y : 0
        width: r ? r.width : 0
        height: r ? r.height : 0
        Rectangle {
            id: ringShape
            anchors.fill: parent
            radius: Math.min(14, width / 2, height / 2)
            color: UiStyle.alpha(AppModel.accent, 0.06)
            border.width: 2
            border.color: UiStyle.alpha(AppModel.accent, 0.95)
            // No shadow with the software renderer, which runs no shader effects.
            layer.enabled: ring.visible && GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: DropShadow {
                color: UiStyle.alpha(AppModel.accent, 0.45)
                radius: 12
                samples: 25
                transparentBorder: true
            }
        }
    }

    Item {
        id: cardSlot
        objectName: "tourCard"
        width: root.place.cardWidth
        height: card.item ? card.item.implicitHeight : 0
        x: root.place.centerX - width / 2
        y: root.place.centerY - height / 2
        onHeightChanged: root.cardHeight = TourLayout.keptCardHeight(root.cardHeight, height)
        layer.enabled: width > 0 && height > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, 0.55)
            radius: 20
            samples: 41
            verticalOffset: 10
            transparentBorder: true
        }

        // The card takes every click that lands on it.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }
        Loader {
            id: card
            width: parent.width
            source: root.notes ? (IslandRootModel.hasFace(root.notesFile) ? root.notesFile : "") : "WhatsNewView.qml"
            onLoaded: {
                if (item.hasOwnProperty("maximumHeight"))
                    item.maximumHeight = Qt.binding(() => root.place.maximumHeight)
            }
        }
    }
}
