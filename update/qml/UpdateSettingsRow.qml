pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Update

// The update block at the top of the About page: the two switches, the
// check line with its one button, and the "Update server" section.
Column {
    id: root
    readonly property var updater: UpdateSettings.updater
    property bool serverOpen: false
    width: parent ? parent.width : 560
    spacing: 12
    padding: 14

    component SwitchLine: Item {
        id: line
        property string title
        property bool isOn
        signal toggled(bool on)
        width: root.width - 2 * root.padding
        height: 24
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Kit.tr(line.title)
            font: Kit.font(12)
            color: "white"
        }
        IslandSwitch {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            isOn: line.isOn
            label: Kit.tr(line.title)
            onToggled: (on) => line.toggled(on)
        }
    }

    SwitchLine {
        objectName: "automaticChecks"
        title: "Check for updates automatically"
        isOn: root.updater ? root.updater.automaticChecks : false
        onToggled: (on) => root.updater.automaticChecks = on
    }
    SwitchLine {
        objectName: "automaticDownloads"
        title: "Download updates automatically"
        isOn: root.updater ? root.updater.automaticDownloads : false
        onToggled: (on) => root.updater.automaticDownloads = on
    }

    Item {
        objectName: "checkLine"
        width: root.width - 2 * root.padding
        height: Math.max(checkTexts.height, 24)
        Column {
            id: checkTexts
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { text: Kit.tr("Check for updates"); font: Kit.font(12); color: "white" }
            Text {
                objectName: "checkDetail"
                visible: text.length > 0
                text: UpdateSettings.checkDetail
                textFormat: Text.PlainText
                font: Kit.font(11)
                color: UiStyle.white(0.55)
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            BusyIndicator {
                visible: root.updater && root.updater.busy
                running: visible
                width: 16
                height: 16
                anchors.verticalCenter: parent.verticalCenter
            }
            SettingsActionButton {
                objectName: "checkButton"
                text: UpdateSettings.actionTitle
                enabled: !(root.updater && root.updater.busy)
                onClicked: UpdateSettings.act()
            }
        }
    }

    AbstractButton {
        objectName: "serverToggle"
        width: root.width - 2 * root.padding
        height: 20
        onClicked: root.serverOpen = !root.serverOpen
        contentItem: Row {
            spacing: 6
            Symbol { name: root.serverOpen ? "chevron.down" : "chevron.right"; size: 10; color: UiStyle.white(0.7) }
            Text { text: Kit.tr("Update server"); font: Kit.font(11); color: "white" }
        }
        background: null
    }

    Column {
        objectName: "serverSection"
        visible: root.serverOpen
        width: root.width - 2 * root.padding
        spacing: 9
        topPadding: 8
        IslandTextField {
            id: feedField
            objectName: "feedField"
            width: parent.width
            placeholderText: Kit.tr("HTTPS release feed")
            Component.onCompleted: text = UpdateSettings.initialFeed()
        }
        IslandTextField {
            id: tokenField
            objectName: "tokenField"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: Kit.tr("Read-only GitLab token (optional)")
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Kit.tr("Private releases require a read-only token. It is stored in Keychain and sent only to this server.")
            font: Kit.font(10)
            color: UiStyle.white(0.55)
        }
        Row {
            spacing: 8
            SettingsActionButton {
                objectName: "saveButton"
                text: Kit.tr("Save")
                onClicked: UpdateSettings.save(feedField.text, tokenField.text)
            }
            SettingsActionButton {
                objectName: "removeTokenButton"
                text: Kit.tr("Remove token")
                onClicked: {
                    UpdateSettings.removeToken(feedField.text)
                    tokenField.text = ""
                }
            }
        }
        Text {
            objectName: "serverError"
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.WordWrap
            text: UpdateSettings.error
            textFormat: Text.PlainText
            font: Kit.font(10)
            color: "orange"
        }
    }

    Connections {
        target: UpdateSettings
        function onTokenStored() { tokenField.text = "" }
    }
}
