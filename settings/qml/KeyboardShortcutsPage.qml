pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Keyboard shortcuts page: the recordable global shortcuts, the fixed
// keys of the island, and a reset of all global shortcuts.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    SettingsSection {
        title: "From anywhere"
        Repeater {
            model: SystemPages.shortcutRows
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent ? parent.width : 400
                SettingsRow {
                    // The recorder gives the title, already translated.
                    localized: true
                    title: recorder.title
                    symbol: entry.modelData.symbol
                    color: entry.modelData.color
                    detail: Kit.tr("Click the shortcut to record a new key combination.")
                    GlobalShortcutRecorder {
                        id: recorder
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        shortcutAction: entry.modelData.action
                    }
                }
                SettingsRowRule { visible: entry.index < SystemPages.shortcutRows.length - 1 }
            }
        }
    }

    SettingsSection {
        title: "When Tarvio is active"
        Repeater {
            model: SystemPages.fixedShortcuts
            delegate: Column {
                id: fixed
                required property var modelData
                required property int index
                width: parent ? parent.width : 400
                SettingsRowRule { visible: fixed.index > 0 }
                SettingsRow {
                    title: fixed.modelData.title
                    symbol: fixed.modelData.symbol
                    color: fixed.modelData.color
                    Rectangle {
                        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                        width: keys.implicitWidth + 14
                        height: keys.implicitHeight + 8
                        radius: 5
                        color: Qt.rgba(0, 0, 0, 0.18)
                        Text {
                            id: keys
                            anchors.centerIn: parent
                            text: fixed.modelData.keys
                            font: Kit.font(12, Font.DemiBold, Typography.Monospaced)
                            color: UiStyle.white(0.55)
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }
    }

    SettingsSection {
        title: "Shortcut defaults"
        SettingsRow {
            title: "Restore shortcuts"
            symbol: "arrow.counterclockwise"
            color: "gray"
            detail: "Reset all global shortcuts to their original keys."
            SettingsActionButton {
                objectName: "restoreShortcutsButton"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Restore")
                onClicked: SystemPages.restoreShortcuts()
            }
        }
    }
}
