pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Info

// The Weather page as far as the settings window reaches the weather: the
// current reading, a fresh reading (which may ask for the location) and
// the Home card.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    readonly property var reading: InfoCards ? InfoCards.weather : ({})

    SettingsSection {
        title: "Current weather"
        collapsible: true
        // The reading's summary comes translated.
        SettingsRow {
            title: Kit.tr("Current weather")
            symbol: root.reading.symbol || "cloud.fill"
            color: "cyan"
            detail: root.reading.summary || ""
            localized: true
            Text {
                objectName: "temperature"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: root.reading.temperature || "—"
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Location"
            symbol: "location.fill"
            color: "orange"
            detail: "Needed for local weather on Home."
            SettingsActionButton {
                objectName: "allowLocation"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: Kit.tr("Allow")
                onClicked: if (InfoCards) InfoCards.weatherCardClicked()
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
}
