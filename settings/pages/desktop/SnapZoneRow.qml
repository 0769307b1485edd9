import QtQuick
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Windows

// One zone's switch in a display's palette block, its tile the zone's own
// glyph. A file of its own without bound components: the row's loader
// builds the tile in a context of its own, which a bound component refuses.
SettingsRow {
    id: zoneRow
    property string zone
    property bool isOn: false
    signal toggled(bool on)
    localized: true
    color: "blue"
    customIcon: Rectangle {
        objectName: "zoneGlyphTile"
        implicitWidth: 28
        implicitHeight: 28
        radius: 7
        color: UiStyle.alpha(SettingsPalette.icon("blue"), 0.15)
        WindowSnapGlyph {
            anchors.centerIn: parent
            width: 18
            height: 16
            zone: zoneRow.zone
            color: SettingsPalette.icon("blue")
        }
    }
    SettingsSwitch {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        checked: zoneRow.isOn
        label: zoneRow.title
        onToggled: (on) => zoneRow.toggled(on)
    }
}
