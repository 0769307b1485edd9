pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Island

// The secondary-click menu of a header action, in the header menu's dark
// look. Entries are {title, kind, minutes}; a "divider" entry is a rule.
// While it is up the island counts as in an interaction.
Menu {
    id: menu
    property var entries: []
    signal chosen(var entry)

    function show(item) {
        menuState.opened()
        popup(item, 0, item.height + 3)
    }

    HeaderMenuState {
        id: menuState
        onTracking: (open, inside) => {
            AppModel.transientInteraction = open
            AppModel.hoverChanged(open || inside)
        }
    }
    onClosed: menuState.closed(menuState.pointerInWindow(menu.parent ? menu.parent.Window.window : null))
    padding: 5
    background: MenuSurface { implicitWidth: 160 }
    Instantiator {
        model: menu.entries
        delegate: MenuItem {
            id: entry
            required property var modelData
            required property int index
            text: modelData.title
            enabled: modelData.kind !== "divider"
            height: modelData.kind === "divider" ? 9 : 24
            onTriggered: {
                if (menuState.choose(entry.index, menu.entries.length))
                    menu.chosen(entry.modelData)
            }
            contentItem: Item {
                Text {
                    visible: entry.modelData.kind !== "divider"
                    anchors.fill: parent
                    leftPadding: 8
                    text: entry.text
                    font: Kit.font(13, Font.Normal)
                    color: entry.highlighted ? "white" : UiStyle.white(0.88)
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Rectangle {
                    visible: entry.modelData.kind === "divider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: UiStyle.white(0.12)
                }
            }
            background: Rectangle {
                radius: 4
                color: entry.highlighted && entry.enabled ? UiStyle.settingsAccent : "transparent"
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
