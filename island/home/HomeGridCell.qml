import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// One card on the home grid. In edit mode the card's own controls rest, the
// card can be dragged onto another to stand before it, and the badges, the
// remove button and the size control lie over it.
// Not ComponentBehavior: Bound: the Loader builds its inline component in a
// context of its own, which Qt refuses for a bound component.
Item {
    id: root
    property string widget
    property Item grid
    property bool editing: false
    objectName: "homeCell_" + widget

    // Each card by its module's resource path; the areas' cards live in their modules.
    readonly property string systemArea: "qrc:/qt/qml/Tarvio/System/"
    readonly property string shelfArea: "qrc:/qt/qml/Tarvio/Shelf/"
    readonly property string linkCard: "qrc:/qt/qml/Tarvio/Ui/LinkCard.qml"
    readonly property string focusCard: "qrc:/qt/qml/Tarvio/Timer/FocusCard.qml"
    readonly property string stopwatchCard: "qrc:/qt/qml/Tarvio/Tools/StopwatchCard.qml"
    readonly property string mediaCard: "qrc:/qt/qml/Tarvio/Media/MediaCard.qml"
    readonly property var cardFiles: ({
        media: mediaCard, weather: "qrc:/qt/qml/Tarvio/Info/WeatherCard.qml",
        calendar: "qrc:/qt/qml/Tarvio/Info/CalendarCard.qml",
        camera: systemArea + "CameraCard.qml", battery: systemArea + "BatteryCard.qml",
        system: "qrc:/qt/qml/Tarvio/Info/SystemCard.qml", volume: systemArea + "VolumeCard.qml",
        shelf: shelfArea + "ShelfCard.qml", focus: focusCard,
        stopwatch: stopwatchCard, spaces: "qrc:/qt/qml/Tarvio/Windows/SpacesCard.qml",
        clipboard: linkCard, notes: linkCard, assistant: linkCard, tools: linkCard
    })
    readonly property var linkTabs: ({ clipboard: "Clipboard", notes: "Notes", assistant: "AI", tools: "Calculator" })
    readonly property var toolSymbols: ["plus.forwardslash.minus", "eyedropper", "camera.viewfinder"]

    // The dragged layer: the card and its overlays; it leaves the cell while
    // a drag moves it and comes back when the drag ends.
    Item {
        id: tile
        width: root.width
        height: root.height
        // What a drop reads from the card dragged over it.
        property string widget: root.widget
        Drag.active: dragArea.drag.active
        Drag.source: tile
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Drag.keys: ["text/plain"]
        Drag.mimeData: ({ "text/plain": root.widget })
        states: State {
            when: dragArea.drag.active
            ParentChange { target: tile; parent: root.grid }
            PropertyChanges { target: tile; z: 10; opacity: 0.9 }
        }

        Loader {
            id: body
            anchors.fill: parent
            clip: true
            enabled: !root.editing
            // Editing draws the card smaller and dimmer, so the badges in its
            // corners sit beside its content instead of over it.
            scale: root.editing ? 0.8 : 1
            opacity: root.editing ? 0.6 : 1
            Behavior on scale { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
            Component.onCompleted: {
                const file = root.cardFiles[root.widget]
                if (file === root.linkCard)
                    setSource(file, {
                        widget: root.widget,
                        symbols: root.widget === "tools" ? root.toolSymbols : [],
                        largeBody: root.widget === "assistant"
                    })
                else if (file)
                    setSource(file)
            }
        }
        // A link card shows the card's texts and opens its tab.
        Binding {
            target: body.item
            property: "info"
            value: { void HomeCards.revision; return HomeCards.card(root.widget) }
            when: body.item !== null && root.cardFiles[root.widget] === root.linkCard
        }
        Connections {
            target: root.cardFiles[root.widget] === root.linkCard ? body.item : null
            function onClicked() { IslandRootModel.actions.selectTab(root.linkTabs[root.widget]) }
        }
        // The stopwatch card shows the widget's title, symbol and colour.
        Binding {
            target: body.item
            property: "info"
            value: HomeCards.card("stopwatch")
            when: body.item !== null && root.widget === "stopwatch"
        }
        // The focus card takes the panel's timer tint and opens the timer tab.
        Binding {
            target: body.item
            property: "tint"
            value: IslandRootModel.timerTint
            when: body.item !== null && root.widget === "focus"
        }
        Connections {
            target: root.widget === "focus" ? body.item : null
            function onClicked() { IslandRootModel.actions.selectTab("Focus") }
        }
        // The player card's volume button opens the header's volume popover.
        Connections {
            target: root.widget === "media" ? body.item : null
            function onVolumeRequested() {
                IslandRootModel.closeMenus()
                IslandRootModel.panel.showVolume = true
            }
        }
        // The system area's and the shelf's cards take their label from the
        // grid's card texts and ask the island for a popover or a tab.
        Binding {
            target: body.item
            property: "info"
            value: { void HomeCards.revision; return HomeCards.card(root.widget) }
            when: body.item !== null && ["battery", "system", "volume", "shelf"].indexOf(root.widget) >= 0
        }
        Connections {
            target: root.widget === "battery" || root.widget === "system" ? body.item : null
            function onPopoverRequested(name) {
                if (name === "battery") {
                    IslandRootModel.closeMenus()
                    IslandRootModel.panel.showBattery = true
                } else {
                    IslandRootModel.actions.systemCardClicked()
                }
            }
        }
        Connections {
            target: root.widget === "shelf" ? body.item : null
            function onTabRequested() { IslandRootModel.actions.shelfCardClicked() }
        }
        MouseArea {
            id: dragArea
            objectName: "homeDrag_" + root.widget
            anchors.fill: parent
            enabled: root.editing
            drag.target: tile
            drag.threshold: 4
            preventStealing: true
            onReleased: {
                if (drag.active)
                    tile.Drag.drop()
                tile.x = 0
                tile.y = 0
            }
        }

        // Edit overlays.
        Rectangle {
            anchors.fill: parent
            visible: root.editing
            radius: 14
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.2)
        }
        Rectangle {
            visible: root.editing
            x: 5
            y: 5
            width: 22
            height: 22
            radius: 11
            color: Qt.rgba(1, 1, 1, 0.83)
            Symbol { anchors.centerIn: parent; name: "square.dashed"; size: 12; color: "black" }
        }
        FullHitButton {
            id: removeButton
            objectName: "homeRemove_" + root.widget
            visible: root.editing
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 5
            hoverEnabled: true
            IslandToolTip {
                visible: removeButton.hovered
                text: HomeCards.translate("Remove")
                delay: 600
            }
            onClicked: IslandRootModel.actions.removeWidget(root.widget)
            contentItem: Rectangle {
                implicitWidth: 22
                implicitHeight: 22
                radius: 11
                color: Qt.rgba(1, 1, 1, 0.83)
                Symbol { anchors.centerIn: parent; name: "minus"; size: 12; color: "black" }
            }
        }
        // Made on entering edit mode and dropped on leaving it, so a card at
        // rest carries no hidden controls.
        Loader {
            active: root.editing
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 6
            sourceComponent: HomeSizeControl { widget: root.widget }
        }
    }

    DropArea {
        objectName: "homeDrop_" + root.widget
        anchors.fill: parent
        enabled: root.editing
        onDropped: (drop) => {
            const text = drop.hasText ? drop.text : (drop.source && drop.source.widget !== undefined ? drop.source.widget : "")
            if (text.length === 0) {
                drop.accepted = false
                return
            }
            AppModel.moveWidget(text, root.widget)
            drop.accept()
        }
    }
}
