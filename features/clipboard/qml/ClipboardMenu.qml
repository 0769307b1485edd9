pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui

// A dark context menu built from {title, action, destructive, entries}
// entries; "divider" draws a separator and an entry with `entries` opens a
// submenu. `chosen(action)` reports the pick.
Menu {
    id: root
    property var entries: []
    signal chosen(string action)

    // As wide as its longest entry, within the panel: list names are as
    // long as their owner made them.
    function fittedWidth(menu, least) {
        let widest = least
        for (let i = 0; i < menu.count; ++i) {
            const item = menu.itemAt(i)
            if (item)
                widest = Math.max(widest, item.implicitWidth + menu.leftPadding + menu.rightPadding)
        }
        return Math.min(widest, 420)
    }

    width: fittedWidth(root, 200)
    padding: 5
    // Lists open beside the menu, as on the desktop.
    cascade: true
    background: Rectangle {
        implicitWidth: 200
        color: "#242426"
        radius: 7
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    // Draws the entries that open a submenu.
    delegate: MenuItem {
        id: opener
        objectName: "menu_saveMenu"
        height: 26
        contentItem: Text {
            leftPadding: 8
            elide: Text.ElideRight
            text: opener.text
            font: Kit.font(12)
            color: "white"
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
        arrow: Text {
            x: opener.width - width - 8
            anchors.verticalCenter: parent.verticalCenter
            text: "\u203a"
            font: Kit.font(13)
            color: UiStyle.white(0.6)
        }
        background: Rectangle {
            radius: 4
            color: opener.highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
        }
    }

    Instantiator {
        model: root.entries
        delegate: QtObject {
            id: holder
            required property var modelData
            required property int index
            property var item: null
        }
        onObjectAdded: (index, object) => {
            const e = object.modelData
            let item
            if (e.action === "divider")
                item = separator.createObject(null)
            else if (e.entries)
                item = submenu.createObject(null, { title: e.title, entries: e.entries })
            else
                item = plain.createObject(null, { text: e.title, entryAction: e.action, destructive: e.destructive === true })
            object.item = item
            if (e.entries)
                root.insertMenu(index, item)
            else
                root.insertItem(index, item)
        }
        onObjectRemoved: (index, object) => {
            if (object.item instanceof Menu)
                root.removeMenu(object.item)
            else
                root.removeItem(object.item)
        }
    }

    Component {
        id: plain
        MenuItem {
            id: entry
            property string entryAction
            property bool destructive: false
            objectName: "menu_" + entryAction
            height: 26
            onTriggered: root.chosen(entryAction)
            contentItem: Text {
                leftPadding: 8
                elide: Text.ElideRight
                text: entry.text
                font: Kit.font(12)
                color: entry.destructive ? "#ff453a" : "white"
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }
            background: Rectangle {
                radius: 4
                color: entry.highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            }
        }
    }
    Component {
        id: separator
        MenuSeparator {
            contentItem: Rectangle { implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.12) }
        }
    }
    Component {
        id: submenu
        Menu {
            id: sub
            property var entries: []
            objectName: "submenu"
            width: root.fittedWidth(sub, 180)
            padding: 5
            background: Rectangle {
                implicitWidth: 180
                color: "#242426"
                radius: 7
                border.color: Qt.rgba(1, 1, 1, 0.12)
            }
            Instantiator {
                model: sub.entries
                delegate: MenuItem {
                    id: listEntry
                    required property var modelData
                    objectName: "menu_" + modelData.action
                    text: modelData.title
                    height: 26
                    onTriggered: root.chosen(modelData.action)
                    contentItem: Text {
                        leftPadding: 8
                        elide: Text.ElideRight
                        text: listEntry.text
                        font: Kit.font(12)
                        color: "white"
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                    }
                    background: Rectangle {
                        radius: 4
                        color: listEntry.highlighted ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                    }
                }
                onObjectAdded: (index, object) => sub.insertItem(index, object)
                onObjectRemoved: (index, object) => sub.removeItem(object)
            }
        }
    }
}
