pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// A titled section: the header, then the rows in a group box unless the
// title is folded. The window keeps the folded titles, so sections that
// share a title fold together and a new window starts unfolded.
Column {
    id: root
    property string title
    property bool collapsible: false
    default property alias content: box.content
    readonly property bool isFolded: SettingsShell.collapsedSections.indexOf(title) >= 0

    width: parent ? parent.width : 400
    spacing: 6

    Item {
        width: root.width
        height: header.implicitHeight
        Row {
            id: header
            objectName: "sectionHeader"
            anchors { left: parent.left; leftMargin: 4 }
            spacing: 4
            Text {
                text: Kit.tr(root.title)
                font: Kit.font(10, Font.Medium)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
            Symbol {
                objectName: "sectionChevron"
                visible: root.collapsible
                name: root.isFolded ? "chevron.right" : "chevron.down"
                size: 8
                color: UiStyle.white(0.55)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            objectName: "sectionToggle"
            anchors.fill: header
            enabled: root.collapsible
            Accessible.role: Accessible.Button
            Accessible.name: Kit.tr(root.title)
            onClicked: SettingsShell.toggleSection(root.title)
        }
    }
    SettingsGroupBox {
        id: box
        objectName: "sectionBox"
        visible: !root.isFolded
    }
}
