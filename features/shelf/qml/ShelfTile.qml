pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Shelf

// One shelf file: its icon, a remove button, its name and the reveal
// button; dragging it hands the file to another program.
Item {
    id: tile
    required property var modelData
    objectName: "shelfTile-" + modelData.name
    readonly property color muted: UiStyle.white(0.45)
    implicitHeight: column.implicitHeight + 20
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: UiStyle.white(0.055)
        border.width: 0.7
        border.color: UiStyle.white(0.08)
    }

    DragHandler {
        id: drag
        target: null
    }
    Drag.active: drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: Shelf.dragData(modelData.id)

    Column {
        id: column
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8

        Item {
            width: parent.width
            height: 30
            Item {
                width: 30
                height: 30
                Symbol {
                    anchors.centerIn: parent
                    visible: icon.status !== Image.Ready
                    name: tile.modelData.symbol
                    size: 19
                    color: UiStyle.white(0.8)
                }
                Image {
                    id: icon
                    anchors.fill: parent
                    visible: source.toString().length > 0
                    source: tile.modelData.mimeIcon.length > 0 ? "image://shelficon/" + tile.modelData.mimeIcon : ""
                    sourceSize: Qt.size(60, 60)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
            }
            IslandPressButton {
                objectName: "shelfRemove"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: Kit.tr("Remove")
                onClicked: Shelf.removeItem(tile.modelData.id)
                contentItem: Item {
                    implicitWidth: 22
                    implicitHeight: 22
                    Symbol {
                        anchors.centerIn: parent
                        name: "xmark"
                        size: 10
                        color: UiStyle.white(0.7)
                    }
                }
            }
        }
        Text {
            objectName: "shelfName"
            width: parent.width
            text: tile.modelData.name
            color: "white"
            font: Kit.font(11, Font.Medium)
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
        }
        FullHitButton {
            objectName: "shelfReveal"
            width: parent.width
            enabled: tile.modelData.exists
            Accessible.name: tile.modelData.revealText
            onClicked: Shelf.revealItem(tile.modelData.id)
            contentItem: Row {
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "folder"
                    size: 9
                    color: tile.muted
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tile.modelData.revealText
                    color: tile.muted
                    font: Kit.font(9, Font.Normal)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
            }
        }
    }
}
