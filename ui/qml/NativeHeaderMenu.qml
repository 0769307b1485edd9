pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui

// A borderless symbol button that pops up a dark menu below itself. Each
// entry is {title, selected, action}; `tracking(open, inside)` reports the
// menu opening and closing so the island can stay open meanwhile.
Item {
    id: root
    property string title
    property string symbol: "ellipsis"
    property real pointSize: 15
    property var items: []
    readonly property bool menuOpen: menu.opened
    signal tracking(bool open, bool inside)
    signal triggered(int index)

    implicitWidth: 26
    implicitHeight: 28

    function open() {
        menuState.opened()
        menu.popup(root, 0, root.height + 3)
    }

    HeaderMenuState {
        id: menuState
        onTracking: (open, inside) => root.tracking(open, inside)
    }

    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        size: root.pointSize
        color: UiStyle.white(button.pressed ? 0.8 : 0.45)
    }
    MouseArea {
        id: button
        anchors.fill: parent
        onClicked: root.open()
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: root.title
        IslandToolTip {
            visible: button.containsMouse && root.title.length > 0 && !menu.opened
            text: root.title
        }
        hoverEnabled: true
    }
    PointingCursor {}

    Menu {
        id: menu
        objectName: "headerMenu"
        // Built from the entries of the moment it opens.
        property var entries: []
        onAboutToShow: entries = root.items.slice()
        onClosed: menuState.closed(menuState.pointerInWindow(root.Window.window))
        padding: 5
        background: MenuSurface {}
        Repeater {
            model: menu.entries
            delegate: MenuItem {
                id: entry
                required property var modelData
                required property int index
                text: modelData.title
                checkable: false
                implicitHeight: 24
                onTriggered: {
                    if (menuState.choose(entry.index, menu.entries.length)) {
                        if (typeof entry.modelData.action === "function")
                            entry.modelData.action()
                        root.triggered(entry.index)
                    }
                }
                contentItem: Text {
                    leftPadding: 20
                    text: entry.text
                    font: Kit.font(13, Font.Normal)
                    color: entry.highlighted ? "white" : UiStyle.white(0.88)
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                indicator: Symbol {
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    visible: entry.modelData.selected === true
                    name: "checkmark"
                    size: 10
                    color: "white"
                }
                background: Rectangle {
                    radius: 4
                    color: entry.highlighted ? UiStyle.settingsAccent : "transparent"
                }
            }
        }
    }
}
