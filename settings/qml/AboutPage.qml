import QtQuick
import Tarvio.Ui
import Tarvio.Update

// The About page: the update block first.
Column {
    width: parent ? parent.width : 560
    spacing: 18
    UpdateSettingsRow {
        objectName: "updateSettingsRow"
        width: parent.width
    }
}
