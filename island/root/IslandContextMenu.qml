pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// The island's context menu. The closed island's window is no larger than
// the pill, so the menu opens in a popup window of its own at the pointer.
Window {
    id: win
    objectName: "islandContextMenu"
    flags: Qt.Popup | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.NoDropShadowWindowHint
    color: "#242426"
    width: Math.ceil(menu.implicitWidth)
    height: Math.ceil(menu.implicitHeight)
    property var entries: []
    readonly property bool menuOpen: menu.opened

    function popupAt(globalPoint) {
        entries = IslandRootModel.menuEntries
        x = globalPoint.x
        y = globalPoint.y
        IslandRootModel.menuShown(true)
        show()
        requestActivate()
        menu.open()
    }
    function choose(action) {
        menu.close()
        IslandRootModel.chooseMenuEntry(action)
    }

    Menu {
        id: menu
        x: 0
        y: 0
        padding: 5
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: {
            win.hide()
            IslandRootModel.menuShown(false)
        }
        background: Rectangle {
            implicitWidth: 190
            color: "#242426"
            border.color: Qt.rgba(1, 1, 1, 0.12)
        }
        Repeater {
            model: win.entries
            delegate: MenuItem {
                id: row
                required property var modelData
                objectName: "menuEntry_" + modelData.action
                readonly property bool divider: modelData.action === "divider"
                enabled: !divider
                height: divider ? 9 : 28
                text: modelData.title
                onTriggered: win.choose(modelData.action)
                contentItem: Item {
                    Rectangle {
                        visible: row.divider
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.14)
                    }
                    Row {
                        visible: !row.divider
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.modelData.symbol || ""
                            size: 12
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.title
                            color: "white"
                            font: Kit.font(13, Font.Normal, 0)
                            textFormat: Text.PlainText
                        }
                    }
                }
                background: Rectangle {
                    radius: 5
                    color: row.highlighted && !row.divider ? Qt.rgba(0.04, 0.52, 1, 0.8) : "transparent"
                }
            }
        }
    }
}
