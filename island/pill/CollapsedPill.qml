pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The island at rest: the pill over the notch, the active activity in its
// two slots beside the notch, and the badges of the others to its right.
Item {
    id: root
    // The island window is shown and not covered; the level meter stops otherwise.
    property bool renderingActive: true

    readonly property string active: AppModel.activeMiniActivity
    readonly property real pillWidth: IslandPill.pillWidth
    readonly property real pillHeight: IslandPill.pillHeight
    // Each tick of the pill's timeline reads the slots again.
    property int tick: 0
    readonly property var leadingSlot: { void root.tick; void IslandPill.revision; return IslandPill.leading() }
    readonly property var trailingSlot: { void root.tick; void IslandPill.revision; return IslandPill.trailing() }

    Timer {
        interval: Math.max(50, IslandPill.refreshInterval * 1000)
        repeat: true
        running: root.visible && (root.active !== "" || IslandPill.showsClock)
        onTriggered: root.tick++
    }

    Item {
        id: pill
        width: root.pillWidth
        height: root.pillHeight

        // The surface and the click target: toggles the panel.
        IslandSurface {
            anchors.fill: parent
            radius: 12
            panel: false
            shoulder: 0
            continuousCorners: false
            attached: AppModel.isAttachedToEdge
        }
        MouseArea {
            id: target
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            Accessible.role: Accessible.Button
            Accessible.name: Kit.tr("Open Tarvio island")
            Accessible.onPressAction: IslandPill.openIsland()
            onClicked: if (!IslandPill.opensOnDoubleClick) IslandPill.openIsland()
            onDoubleClicked: if (IslandPill.opensOnDoubleClick) IslandPill.openIsland()
        }
        NamedAction {
            visible: root.active !== ""
            name: Kit.tr("Show controls")
            onPerformed: IslandPill.showControls()
        }

        // Made only while it shows: the pill without the clock lays out no
        // text, so its first frame needs no fonts. By file: this face is
        // made in a context of its own, where a bound inline component may
        // not be created.
        Loader {
            anchors.centerIn: parent
            active: IslandPill.showsClock
            source: "PillClock.qml"
            onLoaded: item.tick = Qt.binding(() => root.tick)
        }

        // The active activity's two slots, loaded while there is one: the
        // idle pill loads no buttons.
        Loader {
            anchors.fill: parent
            active: root.active !== ""
            source: "PillActivitySlots.qml"
            onLoaded: {
                item.active = Qt.binding(() => root.active)
                item.leadingSlot = Qt.binding(() => root.leadingSlot)
                item.trailingSlot = Qt.binding(() => root.trailingSlot)
                item.running = Qt.binding(() => root.visible && root.renderingActive)
            }
        }
    }

    // Loaded while there are badges: the idle pill loads no buttons.
    Loader {
        active: IslandPill.displayedBadges.length > 0 || IslandPill.strip.overflowShown
        x: pill.width
        anchors.verticalCenter: pill.verticalCenter
        source: "MiniBadgeStrip.qml"
    }
}
