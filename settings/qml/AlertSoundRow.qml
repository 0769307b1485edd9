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
        // Dark and compact like the page's pop-ups; the style's own menu is
        // light with 40 px rows.
        Menu {
            id: menu
            objectName: "soundChoices"
            topPadding: 4
            bottomPadding: 4
            background: Rectangle {
                implicitWidth: 190
                radius: 7
                color: SettingsPalette.named("#2a2a2a")
                border.width: 0.5
                border.color: UiStyle.white(0.16)
            }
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
                    height: divider ? 9 : 24
                    topPadding: 0
                    bottomPadding: 0
                    leftPadding: 24
                    rightPadding: 10
                    // Closed first: the pick rebuilds the entries, and the
                    // menu's own close would go with the old ones.
                    onTriggered: {
                        menu.dismiss()
                        AlertSounds.activate(root.category, entry.index)
                    }
                    indicator: Symbol {
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.checked
                        name: "checkmark"
                        size: 10
                        color: "white"
                    }
                    contentItem: Text {
                        text: entry.text
                        font: Kit.font(12)
                        color: "white"
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                    background: Item {
                        Rectangle {
                            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
                            visible: !entry.divider && entry.highlighted
                            radius: 4
                            color: SettingsPalette.accent
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 }
                            visible: entry.divider
                            height: 1
                            color: UiStyle.white(0.12)
                        }
                    }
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
