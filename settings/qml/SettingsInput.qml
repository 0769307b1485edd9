pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The text field of the settings pages; a password field is the same with
// echoMode: TextInput.Password. Callers bind `text` and write on change.
TextField {
    id: root
    implicitWidth: 200
    font.pixelSize: SettingsInputLook.fontPixelSize
    leftPadding: SettingsInputLook.horizontalPadding
    rightPadding: SettingsInputLook.horizontalPadding
    topPadding: SettingsInputLook.verticalPadding
    bottomPadding: SettingsInputLook.verticalPadding
    color: "white"
    placeholderTextColor: UiStyle.white(0.3)
    selectionColor: UiStyle.alpha(SettingsPalette.accent, 0.5)
    selectedTextColor: "white"
    selectByMouse: true
    Accessible.name: placeholderText
    background: Rectangle {
        objectName: "inputBackground"
        implicitHeight: 28
        radius: SettingsInputLook.radius
        color: SettingsInputLook.fill
        border.width: SettingsInputLook.borderWidth
        border.color: SettingsInputLook.border
    }
}
