pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Ai

// The AI connection page: the provider preset, the key (a password field
// that is never filled back), the address and model under "Advanced
// settings", Remove key and Save connection, the controller's status.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component Note: Text {
        width: root.width
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
    component Caption: Text {
        font: Kit.font(10)
        color: UiStyle.white(0.55)
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }

    SettingsSection {
        title: "Connection"
        SettingsRow {
            title: "Provider"
            symbol: "sparkles"
            color: "purple"
            SettingsPopup {
                objectName: "providerPopup"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 180
                height: 24
                options: AIConnection.providerOptions.map(o => ({title: Kit.tr(o.title), value: o.value}))
                selection: AIConnection.provider
                onPicked: (value) => AIConnection.provider = value
            }
        }
        SettingsRowRule {}
        Column {
            width: parent ? parent.width : root.width
            padding: 12
            spacing: 8
            Row {
                spacing: 6
                Symbol { name: "key.fill"; size: 12; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: Kit.tr("API key")
                    font: Kit.font(12, Font.DemiBold)
                    color: "white"
                    textFormat: Text.PlainText
                }
            }
            SettingsInput {
                objectName: "apiKeyField"
                width: parent.width - 24
                echoMode: TextInput.Password
                placeholderText: Kit.tr("Paste your API key")
                text: AIConnection.apiKey
                onTextEdited: AIConnection.apiKey = text
            }
            Caption {
                width: parent.width - 24
                wrapMode: Text.Wrap
                text: Kit.tr("Your key is kept in macOS Keychain, tied to this provider.")
            }
        }
        SettingsRowRule {}
        Column {
            id: advanced
            property bool open: false
            width: parent ? parent.width : root.width
            padding: 12
            spacing: 9
            Row {
                objectName: "advancedToggle"
                spacing: 6
                Symbol { name: advanced.open ? "chevron.down" : "chevron.right"; size: 9; color: UiStyle.white(0.7); anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: Kit.tr("Advanced settings")
                    font: Kit.font(12)
                    color: "white"
                    textFormat: Text.PlainText
                }
                TapHandler { onTapped: advanced.open = !advanced.open }
            }
            Column {
                visible: advanced.open
                width: parent.width - 24
                topPadding: 10
                spacing: 9
                Caption { text: Kit.tr("API address") }
                SettingsInput {
                    objectName: "baseURLField"
                    width: parent.width
                    placeholderText: Kit.tr("API address")
                    text: AIController ? AIController.baseURL : ""
                    onTextEdited: if (AIController) AIController.baseURL = text
                }
                Caption { text: Kit.tr("Model identifier") }
                SettingsInput {
                    objectName: "modelField"
                    width: parent.width
                    placeholderText: Kit.tr("Model identifier")
                    text: AIController ? AIController.model : ""
                    onTextEdited: if (AIController) AIController.model = text
                }
            }
        }
    }

    Item {
        width: root.width
        height: Math.max(removeButton.height, saveButton.height)
        SettingsActionButton {
            id: removeButton
            objectName: "removeKeyButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: Kit.tr("Remove key")
            onClicked: AIConnection.removeKey()
        }
        IslandActionButton {
            id: saveButton
            objectName: "saveConnectionButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            prominent: true
            text: Kit.tr("Save connection")
            onClicked: AIConnection.save()
        }
    }

    Text {
        objectName: "connectionStatus"
        readonly property string status: AIController ? AIController.configurationStatus : ""
        visible: status.length > 0
        width: root.width
        text: Kit.tr(status)
        font: Kit.font(11)
        color: SettingsPalette.named("blue")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
    Note { text: Kit.tr("Only text you submit is sent to your provider. Tarvio never sends your clipboard or files automatically.") }
    Note { text: Kit.tr("API usage is billed by your provider. Local models require a running local server.") }
}
