pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The settings switch: a 44 × 20 capsule whose knob sits left when off and
// right when on. One haptic tick on each press; the release toggles. The
// owner keeps `checked` and stores what `toggled` hands it.
Item {
    id: root
    property bool checked: false
    // Set by the switch rows; the drawing does not depend on it.
    property bool accented: false
    property string label
    readonly property bool monochrome: { void SettingsBindings.revision; return SettingsBindings.value("monochromeUI") === true }
    signal toggled(bool on)

    implicitWidth: 44
    implicitHeight: 20

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (enabled) root.toggled(!root.checked)
    Accessible.onPressAction: if (enabled) root.toggled(!root.checked)

    Rectangle {
        objectName: "track"
        anchors.fill: parent
        radius: height / 2
        color: SettingsPalette.switchTrack(root.checked, root.monochrome)
    }
    Rectangle {
        objectName: "knob"
        width: 23
        height: 16
        radius: height / 2
        y: (root.height - height) / 2
        x: SettingsPalette.switchKnobOffset(root.checked)
        color: SettingsPalette.switchKnob()
    }
    MouseArea {
        anchors.fill: parent
        onPressed: Haptics.performTrackpadFeedback()
        onClicked: root.toggled(!root.checked)
    }
}
