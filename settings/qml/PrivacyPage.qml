pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Privacy page: four fixed explanations, no controls.
Column {
    width: parent ? parent.width : 560
    spacing: 18

    SettingsSection {
        title: "On your Mac"
        Repeater {
            model: [
                {title: "Clipboard & notes", symbol: "lock.fill", color: "green",
                 detail: "Stored locally in Application Support. No Tarvio account required."},
                {title: "API key", symbol: "key.fill", color: "orange",
                 detail: "Saved in macOS Keychain for the selected provider."},
                {title: "AI requests", symbol: "network", color: "purple",
                 detail: "Only text you submit is sent to your provider."},
                {title: "System media", symbol: "music.note", color: "red",
                 detail: "Reads the same Now Playing session used by macOS. No browser history or screen recording."}
            ]
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent ? parent.width : 400
                SettingsRowRule { visible: entry.index > 0 }
                SettingsRow {
                    objectName: "privacyRow" + entry.index
                    title: entry.modelData.title
                    symbol: entry.modelData.symbol
                    color: entry.modelData.color
                    detail: entry.modelData.detail
                }
            }
        }
    }
}
