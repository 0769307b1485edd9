pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The Weather page: the unit and the city (typed, then saved), location
// access, the current reading, the Home card and the weather defaults.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    readonly property var page: WeatherSettings
    Component.onCompleted: if (page) page.shown()

    Column {
        width: parent.width
        spacing: 6
        SettingsSection {
            title: "Weather"
            collapsible: true
            SettingsRow {
                title: "Temperature unit"
                symbol: "thermometer.medium"
                color: "cyan"
                SettingsSegments {
                    objectName: "unit"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    options: [{title: "°C", value: "celsius"}, {title: "°F", value: "fahrenheit"}]
                    selection: root.page ? root.page.unit : "celsius"
                    onChosen: (v) => { if (root.page) root.page.unit = v }
                }
            }
            SettingsRowRule {}
            SettingsRow {
                title: "City (optional)"
                symbol: "building.2.fill"
                color: "cyan"
                detail: "Leave blank to use your current location."
                Row {
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    spacing: 7
                    SettingsInput {
                        objectName: "city"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 125
                        height: 24
                        font: Kit.font(11)
                        topPadding: 0
                        bottomPadding: 0
                        verticalAlignment: TextInput.AlignVCenter
                        placeholderText: Kit.tr("City")
                        Accessible.name: Kit.tr("City")
                        text: root.page ? root.page.cityDraft : ""
                        onTextEdited: if (root.page) root.page.cityDraft = text
                    }
                    SettingsActionButton {
                        objectName: "saveCity"
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalPadding: 11
                        text: Kit.tr("Save")
                        onClicked: if (root.page) root.page.save()
                    }
                }
            }
            SettingsRowRule {}
            SettingsRow {
                title: "Location"
                symbol: "location.fill"
                color: "orange"
                detail: root.page ? root.page.locationDetail : "Needed for local weather on Home."
                Symbol {
                    objectName: "locationGranted"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    visible: root.page ? root.page.locationGranted : false
                    name: "checkmark.circle.fill"
                    size: 14
                    color: SettingsPalette.named("green")
                }
                SettingsActionButton {
                    objectName: "allowLocation"
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    visible: !(root.page && root.page.locationGranted)
                    horizontalPadding: 11
                    text: Kit.tr("Allow")
                    onClicked: if (root.page) root.page.allowLocation()
                }
            }
        }
        Text {
            objectName: "cityNote"
            x: 12
            text: Kit.tr("Enter a city to use weather without Location access.")
            font: Kit.font(11)
            color: UiStyle.white(0.55)
            textFormat: Text.PlainText
        }
    }

    SettingsSection {
        title: "Current weather"
        collapsible: true
        SettingsRow {
            title: Kit.tr("Current weather")
            symbol: root.page ? root.page.symbol : "cloud.fill"
            color: "cyan"
            detail: root.page ? root.page.currentDetail : ""
            localized: true
            Text {
                objectName: "temperature"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: root.page ? root.page.temperatureText : "—°C"
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Tarvio extras"
        collapsible: true
        SettingsToggleRow {
            title: "Show on Home"
            symbol: "square.grid.2x2.fill"
            color: "cyan"
            detail: "Show local conditions on the Home panel."
            checked: (void SettingsBindings.revision, SettingsBindings.homeWidget("weather"))
            onToggled: (on) => SettingsBindings.setHomeWidget("weather", on)
        }
    }

    SettingsSection {
        title: "Restore defaults"
        collapsible: true
        SettingsRow {
            title: "Restore weather defaults"
            symbol: "arrow.counterclockwise"
            color: "gray"
            SettingsActionButton {
                objectName: "restoreWeather"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                horizontalPadding: 11
                text: Kit.tr("Restore")
                onClicked: if (root.page) root.page.restore()
            }
        }
    }
}
