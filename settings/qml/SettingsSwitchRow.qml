import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// A title that wraps as needed and a switch at the trailing edge whose
// accessible name is the title. The title is shown as given (callers
// translate it); the owner keeps `isOn` and stores what `toggled` hands it.
Item {
    id: root
    property string title
    property bool isOn: false
    signal toggled(bool on)

    width: parent ? parent.width : implicitWidth
    implicitWidth: label.implicitWidth + 16 + toggle.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, toggle.implicitHeight)

    Text {
        id: label
        objectName: "switchRowTitle"
        anchors { left: parent.left; right: toggle.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: root.title
        font: Kit.font(12)
        color: "white"
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    SettingsSwitch {
        id: toggle
        objectName: "rowSwitch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        checked: root.isOn
        label: root.title
        onToggled: (on) => root.toggled(on)
    }
}
