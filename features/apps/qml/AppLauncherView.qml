pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Apps

// The pinned applications as tiles: a click starts one, the dashed tile and
// the empty state pin more, hovering shows a remove button, the context
// menu opens, moves and removes, and dragging a tile over another moves it
// there at once.
Item {
    id: root
    objectName: "appLauncherView"
    readonly property color muted: UiStyle.white(0.55)
    // The entry being dragged; cleared by a drop on a tile.
    property string draggedId: ""
    implicitHeight: 220

    function tabShown() { Launcher.reload() }
    Component.onCompleted: tabShown()

    Column {
        anchors.fill: parent
        spacing: 10

        Text {
            id: message
            objectName: "launcherMessage"
            visible: Launcher.error.length > 0
            width: parent.width
            text: Launcher.error
            color: "#ff453a"
            font: Kit.font(11, Font.Normal)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        Item {
            width: parent.width
            height: parent.height - (Launcher.error.length > 0 ? parent.spacing + message.height : 0)

            // Empty state.
            Column {
                objectName: "launcherEmpty"
                visible: Launcher.empty
                anchors.centerIn: parent
                width: Math.min(parent.width, 360)
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 44
                    height: 44
                    radius: 22
                    color: UiStyle.white(0.04)
                    border.width: 1
                    border.color: UiStyle.white(0.10)
                    Symbol {
                        anchors.centerIn: parent
                        name: "square.grid.2x2"
                        size: 21
                        color: root.muted
                    }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Launcher.translate("No apps pinned")
                    color: "white"
                    font: Kit.font(14, Font.DemiBold)
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Launcher.translate("Add your favourite apps, then drag them into the order you want.")
                    color: root.muted
                    font: Kit.font(12, Font.Normal)
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                }
                NativeIslandAction {
                    objectName: "launcherAddApp"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Launcher.translate("Add app")
                    tint: "#0a84ff"
                    Accessible.name: text
                    onClicked: Launcher.chooseApplications()
                }
            }

            GridView {
                id: grid
                objectName: "launcherGrid"
                visible: !Launcher.empty
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // As many 88 point columns as fit, 12 points apart.
                cellWidth: 100
                cellHeight: 96
                model: Launcher.tiles
                delegate: tileDelegate
                // The add tile follows the last application.
                readonly property int columns: Math.max(1, Math.floor((width + 12) / cellWidth))
                contentHeight: Math.ceil((count + 1) / columns) * cellHeight

                FullHitButton {
                    id: addTile
                    objectName: "launcherAddTile"
                    readonly property int slot: grid.count
                    x: (slot % grid.columns) * grid.cellWidth
                    y: Math.floor(slot / grid.columns) * grid.cellHeight - grid.contentY
                    width: 88
                    height: 86
                    Accessible.name: Launcher.translate("Add app")
                    onClicked: Launcher.chooseApplications()
                    PointingCursor {}
                    contentItem: Item {
                        Shape {
                            anchors.fill: parent
                            ShapePath {
                                strokeColor: UiStyle.white(0.09)
                                strokeWidth: 1
                                fillColor: "transparent"
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [4, 3]
                                PathSvg {
                                    readonly property real r: 12.5
                                    readonly property real w: addTile.width - 1
                                    readonly property real h: addTile.height - 1
                                    path: "M " + (0.5 + r) + " 0.5 H " + (0.5 + w - r) + " A " + r + " " + r + " 0 0 1 " + (0.5 + w) + " " + (0.5 + r)
                                          + " V " + (0.5 + h - r) + " A " + r + " " + r + " 0 0 1 " + (0.5 + w - r) + " " + (0.5 + h)
                                          + " H " + (0.5 + r) + " A " + r + " " + r + " 0 0 1 0.5 " + (0.5 + h - r)
                                          + " V " + (0.5 + r) + " A " + r + " " + r + " 0 0 1 " + (0.5 + r) + " 0.5 Z"
                                }
                            }
                        }
                        Column {
                            anchors.centerIn: parent
                            spacing: 10
                            Symbol {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "plus"
                                size: 23
                                color: root.muted
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: Launcher.translate("Add")
                                color: root.muted
                                font: Kit.font(11, Font.DemiBold)
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: tileDelegate
        Item {
            id: cell
            required property string id
            required property string name
            required property string icon
            required property bool resolved
            required property bool canMoveEarlier
            required property bool canMoveLater
            required property string openLabel
            required property string removeLabel
            objectName: "launcherTile_" + index
            required property int index
            width: 88
            height: 86

            DropArea {
                anchors.fill: parent
                keys: ["text/plain"]
                onEntered: {
                    if (root.draggedId.length > 0 && root.draggedId !== cell.id) {
                        const dragged = root.draggedId
                        const target = cell.id
                        Qt.callLater(() => Launcher.move(dragged, target))
                    }
                }
                onDropped: drop => {
                    root.draggedId = ""
                    drop.accept(Qt.MoveAction)
                }
            }

            Item {
                id: tile
                width: cell.width
                height: cell.height
                readonly property bool hovered: hover.hovered
                readonly property bool opening: Launcher.openingId === cell.id
                Drag.active: dragArea.drag.active
                Drag.keys: ["text/plain"]
                Drag.mimeData: ({ "text/plain": cell.id })
                Drag.hotSpot.x: width / 2
                Drag.hotSpot.y: height / 2
                z: dragArea.drag.active ? 10 : 0

                Accessible.role: Accessible.Button
                Accessible.name: cell.openLabel
                Accessible.description: cell.resolved ? "" : Launcher.translate("Not installed")

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: UiStyle.white(tile.hovered ? 0.09 : 0.035)
                    border.width: 1
                    border.color: UiStyle.white(0.10)
                }
                Column {
                    anchors.fill: parent
                    anchors.margins: 9
                    spacing: 10
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 36
                        height: 36
                        BusyIndicator {
                            anchors.fill: parent
                            visible: tile.opening
                            running: visible
                        }
                        Image {
                            id: iconImage
                            anchors.fill: parent
                            visible: !tile.opening
                            source: cell.icon
                            sourceSize: Qt.size(72, 72)
                            fillMode: Image.PreserveAspectFit
                            opacity: cell.resolved ? 1 : 0.4
                            asynchronous: true
                        }
                        // An entry without an icon the theme knows.
                        Symbol {
                            anchors.centerIn: parent
                            visible: !tile.opening && iconImage.status !== Image.Ready
                            name: "macwindow"
                            size: 22
                            color: "white"
                            opacity: cell.resolved ? 0.8 : 0.3
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: cell.name
                        color: root.muted
                        font: Kit.font(11, Font.DemiBold)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                HoverHandler { id: hover }
                MouseArea {
                    id: dragArea
                    objectName: "launcherTileArea"
                    anchors.fill: parent
                    enabled: !Launcher.busy
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    cursorShape: Qt.PointingHandCursor
                    drag.target: tile
                    drag.threshold: 6
                    onPressed: mouse => {
                        if (mouse.button === Qt.LeftButton)
                            root.draggedId = cell.id
                    }
                    onClicked: mouse => {
                        if (mouse.button === Qt.RightButton)
                            menu.popup(tile, mouse.x, mouse.y)
                        else
                            Launcher.open(cell.id)
                    }
                    onReleased: {
                        if (drag.active)
                            tile.Drag.drop()
                        tile.x = 0
                        tile.y = 0
                    }
                }
                // The context menu works while a launch is in flight; the
                // store then ignores Open.
                TapHandler {
                    enabled: Launcher.busy
                    acceptedButtons: Qt.RightButton
                    onTapped: point => menu.popup(tile, point.position.x, point.position.y)
                }

                RemoveButton {
                    id: removeButton
                    objectName: "launcherRemove"
                    visible: tile.hovered
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -4
                    Accessible.name: cell.removeLabel
                    onClicked: Launcher.remove(cell.id)
                }

                Menu {
                    id: menu
                    objectName: "launcherMenu"
                    padding: 5
                    background: MenuSurface { implicitWidth: 180 }
                    LauncherMenuItem {
                        objectName: "menuOpen"
                        text: Launcher.translate("Open")
                        enabled: cell.resolved
                        onTriggered: Launcher.open(cell.id)
                    }
                    LauncherMenuItem {
                        objectName: "menuEarlier"
                        text: Launcher.translate("Move earlier")
                        visible: cell.canMoveEarlier
                        onTriggered: Launcher.moveEarlier(cell.id)
                    }
                    LauncherMenuItem {
                        objectName: "menuLater"
                        text: Launcher.translate("Move later")
                        visible: cell.canMoveLater
                        onTriggered: Launcher.moveLater(cell.id)
                    }
                    LauncherMenuItem {
                        objectName: "menuRemove"
                        text: Launcher.translate("Remove pinned app")
                        onTriggered: Launcher.remove(cell.id)
                    }
                }
            }
        }
    }

    component LauncherMenuItem: MenuItem {
        id: entry
        height: visible ? 26 : 0
        contentItem: Text {
            leftPadding: 8
            text: entry.text
            font: Kit.font(12)
            color: entry.enabled ? "white" : UiStyle.white(0.35)
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        background: Rectangle {
            radius: 4
            color: entry.highlighted ? UiStyle.white(0.12) : "transparent"
        }
    }

    // The remove button: a grey disc with a white minus.
    component RemoveButton: FullHitButton {
        width: 24
        height: 24
        contentItem: Item {
            Rectangle {
                anchors.centerIn: parent
                width: 17
                height: 17
                radius: 8.5
                color: Qt.rgba(0.23, 0.23, 0.23, 1)
                Rectangle {
                    anchors.centerIn: parent
                    width: 8
                    height: 1.6
                    radius: 0.8
                    color: "white"
                }
            }
        }
        PointingCursor {}
    }
}
