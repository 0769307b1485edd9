import QtQuick
import Tarvio.Ui
import Tarvio.Island

// The header's row of quick actions, right-aligned in the space the tab bar
// leaves, so a widening pill pushes its left neighbours leftwards. Each
// action with a popover publishes its bounds in the panel's coordinates.
Item {
    id: root
    objectName: "headerActions"
    // The item whose coordinates the popovers use; found among the parents
    // when the panel does not set it.
    property Item panelItem: null
    readonly property Item anchorSpace: panelItem ? panelItem : findPanel()

    implicitWidth: row.implicitWidth
    implicitHeight: 30

    function findPanel() {
        let item = root.parent
        let top = root
        while (item) {
            if (item.objectName === "expandedPanel")
                return item
            top = item
            item = item.parent
        }
        return top
    }

    Row {
        id: row
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        // Republishes the anchors whenever the row moves inside the panel.
        onXChanged: root.moved()
        Repeater {
            model: IslandHeader.actionIds
            delegate: Item {
                id: slot
                required property string modelData
                readonly property string actionId: modelData
                readonly property var action: IslandHeader.actionMap[actionId] || ({})
                readonly property string kind: action.kind || "hover"
                width: loader.item ? loader.item.width : 0
                height: 30
                z: loader.item && loader.item.z ? loader.item.z : 0
                objectName: "headerAction-" + actionId
                // Fixed per action; read once so the destruction still knows it.
                readonly property string anchorID: action.anchor || ""
                FeatureTourTarget { tourId: slot.action.tourID || "" }

                function publish() {
                    if (!root.anchorsLive || !slot.anchorID || !root.anchorSpace || width <= 0)
                        return
                    const p = slot.mapToItem(root.anchorSpace, 0, 0)
                    IslandRootModel.panel.publishAnchor(slot.anchorID, p.x, p.y, slot.width, slot.height)
                }
                onXChanged: publish()
                onWidthChanged: publish()
                Component.onCompleted: publish()
                Connections {
                    target: root
                    enabled: root.anchorsLive
                    function onMoved() { slot.publish() }
                }
                Component.onDestruction: {
                    if (slot.anchorID && typeof IslandRootModel.panel.withdrawAnchor === "function")
                        IslandRootModel.panel.withdrawAnchor(slot.anchorID)
                }

                Loader {
                    id: loader
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: slot.kind === "battery" ? batteryAction
                                   : slot.kind === "stopwatch" ? stopwatchAction
                                   : slot.kind === "lock" ? lockAction : hoverAction
                }
                Component {
                    id: hoverAction
                    HoverAction {
                        id: act
                        symbol: slot.action.symbol
                        title: slot.action.title
                        hoverID: slot.action.hoverID
                        tooltip: slot.action.tooltip
                        selected: slot.action.selected
                        accent: slot.action.accent
                        selectedForeground: slot.action.selectedForeground
                        holdSeconds: slot.actionId === "keepAwake" ? IslandHeader.longPressSeconds : 0
                        onClicked: IslandHeader.click(slot.actionId)
                        onHeld: IslandHeader.longPress(slot.actionId)
                        onPointerInside: inside => IslandHeader.hover(slot.actionId, inside)
                        onSecondaryClicked: {
                            if (slot.actionId === "keepAwake")
                                awakeMenu.show(act)
                            else
                                IslandHeader.secondaryClick(slot.actionId)
                        }
                    }
                }
                Component {
                    id: batteryAction
                    HeaderBatteryPill {
                        onClicked: IslandHeader.click(slot.actionId)
                        onPointerInside: inside => IslandHeader.hover(slot.actionId, inside)
                    }
                }
                Component {
                    id: stopwatchAction
                    StopwatchHeaderButton {}
                }
                Component {
                    id: lockAction
                    HoldToLockAction {
                        title: slot.action.title
                        hoverID: slot.action.hoverID
                        instruction: slot.action.tooltip
                        hint: IslandHeader.lockHint
                        accent: slot.action.accent
                        onPlainClick: IslandHeader.lockClicked()
                        onCompleted: IslandHeader.lockHoldCompleted()
                    }
                }
            }
        }
    }

    // While the panel moves, the anchors in its coordinates change at every
    // frame and nothing placed by them shows: they are published once it is
    // still, and at once while a popover shows.
    readonly property bool anchorsLive: !root.anchorSpace || root.anchorSpace.still !== false
                                        || PanelView.popover.id !== undefined
    // Later: the panel lays its content out again as it comes to rest.
    onAnchorsLiveChanged: if (anchorsLive) Qt.callLater(root.moved)

    signal moved()
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: moved()
    Connections {
        target: root.anchorSpace
        enabled: root.anchorsLive
        function onWidthChanged() { root.moved() }
        function onHeightChanged() { root.moved() }
    }

    HeaderContextMenu {
        id: awakeMenu
        entries: IslandHeader.keepAwakeMenu
        onChosen: entry => IslandHeader.keepAwakeMenuChosen(entry.kind, entry.minutes)
    }
}
