pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Media

// The Now playing page: the media tab and how the playing media shows, the
// player in use, and the user's own recognition service. Save and Remove
// report on the window's status line.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component Toggle: SettingsToggleRow {}

    Connections {
        target: RecognitionService
        function onFinished(status) { SettingsShell.status = Kit.tr(status) }
    }

    SettingsSection {
        title: "Playback"
        SettingsToggleRow {
            title: "Now playing"
            symbol: "music.note"
            color: "red"
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Media"))
            onToggled: (on) => SettingsBindings.setTab("Media", on)
        }
        SettingsRowRule {}
        Toggle { title: "Automatic detection"; symbol: "play.rectangle.fill"; color: "green"; detail: "Music and video from the system media session."; field: "mediaDetection" }
        SettingsRowRule {}
        Toggle { title: "Show artwork"; symbol: "photo"; color: "purple"; detail: "Use the thumbnail provided by the playing app."; field: "showArtwork" }
        SettingsRowRule {}
        Toggle { title: "Ambient artwork"; symbol: "sparkles"; color: "purple"; field: "ambientArtwork" }
        SettingsRowRule {}
        Toggle { title: "Synced lyrics"; symbol: "text.quote"; color: "pink"; field: "syncedLyrics" }
        SettingsRowRule {}
        Toggle { title: "Now playing on the island"; symbol: "music.note"; color: "red"; field: "mediaActivity" }
        SettingsRowRule {}
        Toggle { title: "Preview on hover"; symbol: "cursorarrow.rays"; color: "cyan"; field: "mediaPreviewOnHover" }
        SettingsRowRule {}
        Toggle { title: "Hide when paused"; symbol: "pause.circle"; color: "gray"; field: "hidePausedMedia" }
        SettingsRowRule {}
        Toggle { title: "Long-form controls"; symbol: "goforward.15"; color: "orange"; detail: "Skip 15 seconds in videos, podcasts and tracks longer than ten minutes."; field: "longMediaControls" }
        SettingsRowRule {}
        SettingsRow {
            title: "Player"
            symbol: "waveform"
            color: "red"
            Text {
                objectName: "playerName"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                readonly property string source: Media ? Media.musicSource : ""
                text: source.length > 0 ? source : Kit.tr("Nothing playing")
                font: Kit.font(11)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
        SettingsRowRule { visible: mediaRetry.visible }
        SettingsRow {
            id: mediaRetry
            visible: Media ? Media.mediaUnavailable : false
            title: "System media"
            symbol: "arrow.clockwise"
            color: "orange"
            SettingsActionButton {
                objectName: "retryMedia"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Retry")
                onClicked: RecognitionService.retry()
            }
        }
    }

    SettingsSection {
        title: "Song recognition"
        Column {
            width: parent ? parent.width : root.width
            padding: 12
            spacing: 9
            Text {
                text: Kit.tr("Alternative recognition service")
                font: Kit.font(12, Font.DemiBold)
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                width: parent.width - 24
                text: Kit.tr("A short microphone sample is sent to your ACRCloud project only when you press Identify Song.")
                font: Kit.font(10)
                color: UiStyle.white(0.55)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            SettingsInput {
                objectName: "acrHost"
                width: parent.width - 24
                placeholderText: Kit.tr("Project host")
                text: RecognitionService.host
                onTextEdited: RecognitionService.host = text
            }
            SettingsInput {
                objectName: "acrKey"
                width: parent.width - 24
                echoMode: TextInput.Password
                placeholderText: Kit.tr("Access key")
                text: RecognitionService.key
                onTextEdited: RecognitionService.key = text
            }
            SettingsInput {
                objectName: "acrSecret"
                width: parent.width - 24
                echoMode: TextInput.Password
                placeholderText: Kit.tr("Access secret")
                text: RecognitionService.secret
                onTextEdited: RecognitionService.secret = text
            }
            Item {
                width: parent.width - 24
                height: saveService.height
                SettingsActionButton {
                    id: saveService
                    objectName: "saveRecognition"
                    text: Kit.tr("Save recognition service")
                    onClicked: RecognitionService.save()
                }
                Row {
                    visible: RecognitionService.hasCredentials
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("Credentials saved")
                        font: Kit.font(10, Font.DemiBold)
                        color: UiStyle.white(0.55)
                        textFormat: Text.PlainText
                    }
                    SettingsActionButton {
                        objectName: "removeRecognition"
                        text: Kit.tr("Remove")
                        onClicked: RecognitionService.remove()
                    }
                }
            }
        }
    }
}
