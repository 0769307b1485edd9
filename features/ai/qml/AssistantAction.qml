pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tarvio.Ui

// The island's native action with an optional symbol before its title. With
// `entries` ({title} rows, or {separator: true}) a click opens them as a menu
// below the button and `chosen(index)` reports the row picked.
T.AbstractButton {
    id: root
    property bool prominent: false
    property color tint: "#0a84ff"
    property string symbol
    property real symbolWidth: 0
    // A menu's chevron goes after the title.
    property bool symbolTrailing: false
    property string toolTip
    property var entries: []
    readonly property bool menuOpen: menu.opened
    readonly property alias menu: menu
    signal chosen(int index)

    hoverEnabled: true
    leftPadding: text.length > 0 ? 11 : 6
    rightPadding: text.length > 0 ? 11 : 6
    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: 26
    Accessible.role: entries.length > 0 ? Accessible.ButtonMenu : Accessible.Button
    Accessible.name: text.length > 0 ? text : toolTip

    onClicked: if (entries.length > 0) menu.popup(root, 0, root.height + 3)

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        Row {
            id: content
            anchors.centerIn: parent
            spacing: 5
            layoutDirection: root.symbolTrailing ? Qt.RightToLeft : Qt.LeftToRight
            Item {
                visible: root.symbol.length > 0
                width: Math.max(icon.implicitWidth, root.symbolWidth)
                height: icon.implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    id: icon
                    anchors.centerIn: parent
                    name: root.symbol
                    size: 11
                    color: label.color
                }
            }
            Text {
                id: label
                visible: root.text.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.nativeActionForeground(root.prominent, root.tint, root.enabled)
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: !root.enabled ? UiStyle.white(0.08)
             : root.prominent ? Qt.lighter(root.tint, root.pressed ? 0.85 : 1)
             : UiStyle.white(root.pressed || root.menuOpen ? 0.22 : 0.14)
        opacity: !root.enabled && root.prominent ? 0.5 : 1
    }
    IslandToolTip {
        visible: root.hovered && root.toolTip.length > 0 && !menu.opened
        text: root.toolTip
    }
    PointingCursor {}

    Menu {
        id: menu
        objectName: "actionMenu"
        padding: 5
        background: MenuSurface { implicitWidth: 170 }
        Repeater {
            model: root.entries
            delegate: MenuItem {
                id: entry
                required property var modelData
                required property int index
                objectName: "menuEntry" + index
                enabled: modelData.separator !== true && modelData.enabled !== false
                height: modelData.separator === true ? 9 : implicitHeight
                implicitHeight: 24
                text: modelData.title !== undefined ? modelData.title : ""
                onTriggered: root.chosen(entry.index)
                contentItem: Text {
                    visible: entry.modelData.separator !== true
                    leftPadding: 8
                    text: entry.text
                    font: Kit.font(13, Font.Normal)
                    color: !entry.enabled ? UiStyle.white(0.45) : entry.highlighted ? "white" : UiStyle.white(0.88)
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                background: Item {
                    Rectangle {
                        anchors.fill: parent
                        visible: entry.modelData.separator !== true && entry.highlighted
                        radius: 4
                        color: UiStyle.settingsAccent
                    }
                    Rectangle {
                        visible: entry.modelData.separator === true
                        anchors.centerIn: parent
                        width: parent.width - 8
                        height: 1
                        color: UiStyle.white(0.14)
                    }
                }
            }
        }
    }
}
