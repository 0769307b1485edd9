pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui

// A dark pick list of {id, name, selected, divider} entries: the selected one
// carries a check mark, `divider` draws a separator after an entry.
Popup {
    id: root
    property var entries: []
    signal chosen(string id)

    padding: 5
    width: 220
    height: Math.min(list.contentHeight + topPadding + bottomPadding, 320)
    background: Rectangle {
        color: "#242426"
        radius: 7
        border.color: Qt.rgba(1, 1, 1, 0.12)
    }
    contentItem: ListView {
        id: list
        clip: true
        model: root.entries
        boundsBehavior: Flickable.StopAtBounds
        delegate: Column {
            id: row
            required property var modelData
            width: ListView.view.width
            Rectangle {
                width: row.width
                height: 26
                radius: 4
                color: hover.hovered ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
                HoverHandler { id: hover }
                TapHandler {
                    onTapped: {
                        root.chosen(row.modelData.id)
                        root.close()
                    }
                }
                Symbol {
                    id: check
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.modelData.selected
                    name: "checkmark"
                    size: 10
                }
                Text {
                    x: 26
                    width: parent.width - x - 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Kit.font(12)
                    color: "white"
                }
            }
            Rectangle {
                visible: row.modelData.divider
                width: row.width
                height: visible ? 9 : 0
                color: "transparent"
                Rectangle { anchors.centerIn: parent; width: parent.width - 8; height: 0.5; color: UiStyle.white(0.14) }
            }
        }
    }
}
