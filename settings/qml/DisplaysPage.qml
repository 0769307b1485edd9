pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Displays page: which screen shows the island, the main display's
// brightness while it can be read, and the two screen alerts.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    Component.onCompleted: if (DisplaysSettings) DisplaysSettings.shown()

    SettingsSection {
        title: "Displays"
        collapsible: true
        SettingsRow {
            title: "Show on"
            symbol: "display"
            color: "blue"
            detail: "Choose the display for the island."
            SettingsPopup {
                objectName: "displayPopup"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 185
                height: 24
                options: DisplaysSettings ? DisplaysSettings.displayOptions : []
                selection: (void SettingsBindings.revision, Number(SettingsBindings.value("displayID")))
                onPicked: (value) => SettingsBindings.setValue("displayID", value)
            }
        }
        SettingsRowRule { visible: brightnessRow.visible }
        SettingsSliderRow {
            id: brightnessRow
            objectName: "brightnessRow"
            visible: DisplaysSettings ? DisplaysSettings.hasBrightness : false
            title: "Brightness"
            symbol: "sun.max.fill"
            color: "yellow"
            value: DisplaysSettings ? DisplaysSettings.brightness : 0
            from: 0
            to: 1
            step: 0.05
            multiplier: 100
            suffix: "%"
            onMoved: (v) => DisplaysSettings.brightness = v
        }
    }

    SettingsSection {
        title: "Screen alerts"
        collapsible: true
        SettingsToggleRow {
            title: "Brightness HUD"
            symbol: "sun.max.fill"
            color: "yellow"
            detail: "Show a compact island control when screen brightness changes."
            field: "showBrightnessHUD"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Hide during screen mirroring"
            symbol: "rectangle.on.rectangle.slash.fill"
            color: "purple"
            detail: "Hide Tarvio while this display is mirrored."
            field: "hideDuringScreenMirroring"
        }
    }
}
