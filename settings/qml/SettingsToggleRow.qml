pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Settings

// A row whose control is the settings switch. With `field` set it reads and
// writes that field of the record; otherwise the owner keeps `checked` and
// stores `toggled`.
SettingsRow {
    id: row
    property string field
    property bool checked: false
    property bool compact: false
    property bool accented: false
    signal toggled(bool on)

    readonly property bool isOn: field.length > 0 ? (void SettingsBindings.revision, SettingsBindings.value(field) === true) : checked
    verticalPadding: compact ? 8 : 9
    minimumHeight: compact ? 45.5 : 46

    SettingsSwitch {
        objectName: "rowSwitch"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        checked: row.isOn
        accented: row.accented
        label: row.shownTitle
        onToggled: (on) => {
            if (row.field.length > 0)
                SettingsBindings.setValue(row.field, on)
            row.toggled(on)
        }
    }
}
