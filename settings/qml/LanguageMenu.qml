pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Settings

// The interface language pop-up, bound to the settings' language; the row
// that holds it gives the width.
SettingsPopup {
    id: root
    readonly property string language: (void SettingsBindings.revision, String(SettingsBindings.value("language")))
    objectName: "languageMenu"
    width: 174
    height: 24
    options: LanguageMenuOptions.options(root.language)
    selection: root.language
    onPicked: (v) => SettingsBindings.setValue("language", v)
}
