pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// Shows the key combination of one global shortcut; a click records a new
// one from the next key press (Escape cancels, Delete clears).
SettingsActionButton {
    id: root

    required property string shortcutAction
    readonly property alias title: recorder.title
    readonly property alias recording: recorder.recording
    readonly property alias recorderState: recorder

    objectName: "shortcutRecorder." + shortcutAction
    horizontalPadding: 11
    minimumHeight: 24
    implicitWidth: Math.max(88, label.implicitWidth + leftPadding + rightPadding)
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    text: recorder.label

    contentItem: Text {
        id: label
        text: recorder.label
        font: Kit.font(11, Font.DemiBold, Typography.Monospaced)
        color: recorder.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    onClicked: recorder.click()

    ToolTip.visible: hovered && recorder.helpText !== ""
    ToolTip.text: recorder.helpText
    Accessible.role: Accessible.Button
    Accessible.name: recorder.accessibleName

    ShortcutRecorderState {
        id: recorder
        model: AppModel
        action: root.shortcutAction
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    Menu {
        id: menu
        MenuItem {
            text: recorder.clearText
            onTriggered: recorder.clearShortcut()
        }
        MenuItem {
            text: recorder.restoreText
            onTriggered: recorder.restoreDefault()
        }
    }

    // Recording ends whenever the control stops being seen.
    Connections {
        target: root.Window.window
        function onVisibleChanged() {
            if (!root.Window.window.visible)
                recorder.finish()
        }
    }
    onVisibleChanged: if (!visible) recorder.finish()
    Component.onDestruction: recorder.finish()
}
