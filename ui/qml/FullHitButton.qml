pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T

// A whole row or tile as a button: dims to 75 % while pressed.
T.AbstractButton {
    id: root
    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    padding: 0
    opacity: pressed ? 0.75 : 1
    onPressedChanged: Haptics.pressedChanged(pressed)
}
