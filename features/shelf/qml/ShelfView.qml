pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tarvio.Ui
import Tarvio.Shelf

// The shelf: files kept by path as tiles that drag out, reveal and come
// off; a drop state while files are dragged over the island, and an empty
// state that opens the file chooser.
Item {
    id: root
    objectName: "shelfView"
    readonly property string state_: Shelf.state
    readonly property var outline: Shelf.outline
    readonly property color muted: UiStyle.white(0.45)

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: UiStyle.white(Shelf.fillOpacity)
    }
    // Solid hairline; a dashed stronger line while a drop is previewed.
    Rectangle {
        visible: root.outline.dashOn === 0
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: root.outline.lineWidth
        border.color: UiStyle.white(root.outline.opacity)
    }
    Shape {
        objectName: "dashedOutline"
        visible: root.outline.dashOn > 0
        anchors.fill: parent
        readonly property real inset: root.outline.lineWidth / 2
        ShapePath {
            strokeColor: UiStyle.white(root.outline.opacity)
            strokeWidth: root.outline.lineWidth
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [root.outline.dashOn / root.outline.lineWidth, root.outline.dashOff / root.outline.lineWidth]
            PathSvg {
                readonly property real i: root.outline.lineWidth / 2
                readonly property real r: 14 - i
                readonly property real w: root.width - 2 * i
                readonly property real h: root.height - 2 * i
                path: "M " + (i + r) + " " + i + " H " + (i + w - r) + " A " + r + " " + r + " 0 0 1 " + (i + w) + " " + (i + r)
                      + " V " + (i + h - r) + " A " + r + " " + r + " 0 0 1 " + (i + w - r) + " " + (i + h)
                      + " H " + (i + r) + " A " + r + " " + r + " 0 0 1 " + i + " " + (i + h - r)
                      + " V " + (i + r) + " A " + r + " " + r + " 0 0 1 " + (i + r) + " " + i + " Z"
            }
        }
    }

    // Drop state.
    Column {
        objectName: "shelfDrop"
        visible: root.state_ === "drop"
        anchors.centerIn: parent
        spacing: 10
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "tray.and.arrow.down.fill"
            size: 29
            color: UiStyle.white(0.7)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Kit.tr("Drop files here")
            color: "white"
            font: Kit.font(15, Font.DemiBold)
            textFormat: Text.PlainText
        }
    }

    // Empty state: a click anywhere chooses files.
    FullHitButton {
        id: emptyState
        objectName: "shelfEmpty"
        visible: root.state_ === "empty"
        anchors.fill: parent
        anchors.margins: 16
        Accessible.name: Kit.tr("Drop files here") + ". " + Kit.tr("Or click to choose files from your Mac")
        onClicked: Shelf.chooseFiles()
        PointingCursor {}
        contentItem: Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 10
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "tray.and.arrow.down"
                    size: 29
                    color: UiStyle.white(0.55)
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Kit.tr("Drop files here")
                    color: "white"
                    font: Kit.font(15, Font.DemiBold)
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Kit.tr("Or click to choose files from your Mac")
                    color: root.muted
                    font: Kit.font(11, Font.Normal)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }

    // List state.
    Column {
        objectName: "shelfList"
        visible: root.state_ === "list"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Item {
            width: parent.width
            height: 28
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("Shelf")
                color: "white"
                font: Kit.font(13, Font.DemiBold)
                textFormat: Text.PlainText
            }
            IslandPressButton {
                objectName: "shelfAdd"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: Kit.tr("Choose files")
                onClicked: Shelf.chooseFiles()
                contentItem: Item {
                    implicitWidth: 28
                    implicitHeight: 28
                    Rectangle {
                        anchors.fill: parent
                        radius: 14
                        color: UiStyle.white(0.1)
                    }
                    Symbol {
                        anchors.centerIn: parent
                        name: "plus"
                        size: 12
                    }
                }
            }
        }

        Flickable {
            id: tiles
            width: parent.width
            height: parent.height - 28 - parent.spacing
            clip: true
            contentWidth: width
            contentHeight: grid.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height

            Grid {
                id: grid
                width: tiles.width
                columnSpacing: 8
                rowSpacing: 8
                // As many columns of at least 130 as fit, sharing the width.
                columns: Math.max(1, Math.floor((width + columnSpacing) / (130 + columnSpacing)))
                readonly property real cell: (width - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: Shelf.items
                    delegate: ShelfTile {
                        width: grid.cell
                    }
                }
            }
        }
    }
}
