pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Apps

// Which shortcuts the island offers: a switch per shortcut, found by name;
// none switched on offers them all. Hosted by the Tabs settings page.
Column {
    id: root
    objectName: "shortcutSelectionSettings"
    readonly property var s: ShortcutSelection.state
    readonly property color muted: UiStyle.white(0.55)
    width: parent ? parent.width : 480
    spacing: 10

    Component.onCompleted: ShortcutSelection.reload()

    Row {
        spacing: 8
        width: parent.width
        IslandTextField {
            id: find
            objectName: "shortcutSelectionFind"
            width: parent.width - showAll.width - reload.width - 2 * parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: root.s.texts.find
            Accessible.name: root.s.texts.find
            text: ShortcutSelection.query
            onTextChanged: ShortcutSelection.query = text
        }
        SettingsActionButton {
            id: showAll
            objectName: "shortcutSelectionShowAll"
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 11
            text: root.s.texts.showAll
            onClicked: ShortcutSelection.showAll()
        }
        SettingsActionButton {
            id: reload
            anchors.verticalCenter: parent.verticalCenter
            horizontalPadding: 11
            Accessible.name: root.s.texts.reload
            contentItem: Symbol { name: "arrow.clockwise"; size: 11; color: "white" }
            onClicked: ShortcutSelection.reload()
        }
    }

    Text {
        width: parent.width
        text: root.s.texts.hint
        color: root.muted
        font: Kit.font(11)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    BusySpinner { visible: root.s.loading }
    Text {
        objectName: "shortcutSelectionStatus"
        width: parent.width
        visible: text.length > 0
        text: root.s.error.length > 0 ? root.s.error : root.s.noResults ? root.s.texts.noResults : ""
        color: root.s.error.length > 0 ? "#ff453a" : root.muted
        font: Kit.font(11)
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    Repeater {
        model: root.s.rows
        delegate: Item {
            id: row
            required property var modelData
            objectName: "shortcutSelectionRow"
            width: root.width
            height: 46
            Text {
                anchors { left: parent.left; leftMargin: 12; right: toggle.left; rightMargin: 10
                          verticalCenter: parent.verticalCenter }
                text: row.modelData.name
                color: "white"
                font: Kit.font(12)
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            IslandSwitch {
                id: toggle
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                isOn: row.modelData.on
                label: row.modelData.name
                onToggled: on => ShortcutSelection.setSelected(row.modelData.id, on)
            }
        }
    }
}
