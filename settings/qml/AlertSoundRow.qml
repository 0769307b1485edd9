pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// One category's alert sound: the menu of choices and the preview button.
SettingsRow {
    id: root
    // An AlertSoundCategory raw value ("timers").
    property string category
    readonly property var info: { void AlertSounds.revision; void UiText.revision; return AlertSounds.row(category) }
    readonly property var items: { void AlertSounds.revision; void UiText.revision; return AlertSounds.menu(category) }

    title: info.title || ""
    symbol: info.symbol || ""
    color: info.color || "blue"
    localized: true

    Rectangle {
        id: menuButton
        objectName: "soundMenu"
        width: 108
        height: 25
        radius: 6
        color: SettingsPalette.named("#343434")
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        Row {
            anchors { left: parent.left; right: parent.right; leftMargin: 8; rightMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 6
            Text {
                objectName: "soundLabel"
                width: parent.width - chevron.width - 6
                text: { void AlertSounds.revision; void UiText.revision; return AlertSounds.label(root.category) }
                font: Kit.font(11, Font.Medium)
                color: "white"
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Symbol {
                id: chevron
                name: "chevron.up.chevron.down"
                size: 8
                color: UiStyle.white(0.7)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: menu.popup(menuButton, 0, menuButton.height)
        }
        Menu {
            id: menu
            objectName: "soundChoices"
            Instantiator {
                model: root.items
                delegate: MenuItem {
                    id: entry
                    required property var modelData
                    required property int index
                    readonly property bool divider: modelData.kind === "divider"
                    text: divider ? "" : modelData.title
                    enabled: !divider
                    checkable: modelData.checked
                    checked: modelData.checked
                    height: divider ? 9 : implicitHeight
                    onTriggered: AlertSounds.activate(root.category, index)
                }
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
            }
        }
    }
    SettingsActionButton {
        objectName: "soundPreview"
        width: 27
        height: 25
        horizontalPadding: 0
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        Accessible.name: Kit.tr("Preview sound")
        contentItem: Item {
            Symbol { anchors.centerIn: parent; name: "play.fill"; size: 10; color: "white" }
        }
        onClicked: AlertSounds.preview(root.category)
    }
}
