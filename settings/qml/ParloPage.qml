pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Notes

// The Parlo page: the tab, the script, the pace, size and opacity, the
// mirror, and Start and Restore. The store keeps every value.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    SettingsSection {
        title: "Tab"
        SettingsToggleRow {
            title: "Parlo tab"
            symbol: "captions.bubble.fill"
            color: "purple"
            detail: "A discreet teleprompter for screen sharing."
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Parlo"))
            onToggled: (on) => SettingsBindings.setTab("Parlo", on)
        }
    }

    SettingsSection {
        title: "Script"
        Column {
            width: parent ? parent.width : root.width
            padding: 12
            spacing: 8
            Item {
                width: parent.width - 24
                height: scriptTitle.implicitHeight
                Text {
                    id: scriptTitle
                    text: Kit.tr("Script")
                    font: Kit.font(12, Font.DemiBold)
                    color: "white"
                    textFormat: Text.PlainText
                }
                Text {
                    objectName: "wordCount"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: (void UiText.revision, ParloSettings.wordCountText(Parlo ? Parlo.script : ""))
                    font: Kit.font(10)
                    color: UiStyle.white(0.55)
                    textFormat: Text.PlainText
                }
            }
            Rectangle {
                width: parent.width - 24
                height: Math.max(165, editor.contentHeight + 16)
                radius: 8
                color: Qt.rgba(0.16, 0.16, 0.16, 1)
                TextArea {
                    id: editor
                    objectName: "parloScript"
                    anchors { fill: parent; margins: 8 }
                    padding: 0
                    wrapMode: TextEdit.Wrap
                    font: Kit.font(12)
                    color: "white"
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    background: null
                    Accessible.name: Kit.tr("Parlo script")
                    text: Parlo ? Parlo.script : ""
                    onTextChanged: if (Parlo && text !== Parlo.script) Parlo.script = text
                }
            }
            Text {
                objectName: "saveError"
                visible: Parlo ? Parlo.saveError.length > 0 : false
                width: parent.width - 24
                text: Parlo ? Parlo.saveError : ""
                font: Kit.font(10)
                color: SettingsPalette.named("orange")
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Auto-scroll"
        SettingsSliderRow {
            title: "Scroll speed"
            symbol: "speedometer"
            color: "blue"
            value: Parlo ? Parlo.speed : 30
            from: 5
            to: 120
            step: 1
            suffix: " pt/s"
            onMoved: (v) => Parlo.speed = v
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Presets"
            symbol: "hare.fill"
            color: "orange"
            detail: "Choose a reading pace with one click."
            Row {
                spacing: 4
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                Repeater {
                    model: ParloSettings.speedPresets
                    delegate: SettingsActionButton {
                        required property int modelData
                        objectName: "preset" + modelData
                        text: String(modelData)
                        onClicked: ParloSettings.setSpeed(modelData)
                    }
                }
            }
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Font size"
            symbol: "textformat.size"
            color: "purple"
            value: Parlo ? Parlo.fontSize : 30
            from: 16
            to: 60
            step: 1
            suffix: " pt"
            onMoved: (v) => Parlo.fontSize = v
        }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Opacity"
            symbol: "circle.lefthalf.filled"
            color: "blue"
            value: Parlo ? Parlo.opacity : 1
            from: 0.1
            to: 1
            step: 0.05
            multiplier: 100
            suffix: "%"
            onMoved: (v) => Parlo.opacity = v
        }
    }

    SettingsSection {
        title: "Presentation"
        SettingsToggleRow {
            title: "Mirror script"
            symbol: "arrow.left.and.right"
            color: "orange"
            detail: "Flip the text for a teleprompter mirror."
            checked: Parlo ? Parlo.mirrored : false
            onToggled: (on) => Parlo.mirrored = on
        }
        SettingsRowRule {}
        // X11 cannot keep a window out of captures: the switch is shown as
        // stored, and cannot be turned.
        SettingsToggleRow {
            objectName: "hideDuringCapture"
            enabled: false
            title: "Hide during screen capture"
            symbol: "eye.slash"
            color: "purple"
            detail: "Not available on this system."
            field: "hideDuringScreenCapture"
        }
    }

    SettingsSection {
        title: "Actions"
        SettingsRow {
            title: "Start session"
            symbol: "play.fill"
            color: "purple"
            SettingsActionButton {
                objectName: "startParlo"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Start")
                onClicked: ParloSettings.start()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Restore defaults"
            symbol: "arrow.counterclockwise"
            color: "gray"
            SettingsActionButton {
                objectName: "restoreParlo"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Restore")
                onClicked: ParloSettings.restore()
            }
        }
    }
}
