pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects

// The island's icon and row buttons: the whole frame clicks; pressed, the
// label shrinks to 96 % and lightens, springing back on release.
T.AbstractButton {
    id: root
    property bool reduceMotion: Appearance.reduceMotion

    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0
    padding: 0
    onPressedChanged: Haptics.pressedChanged(pressed)

    scale: pressed ? 0.96 : 1
    Behavior on scale {
        enabled: !root.reduceMotion
        SpringAnimation { spring: 6.8; damping: 0.38; epsilon: 0.002 }
    }
    layer.enabled: pressed
    layer.effect: BrightnessContrast { brightness: 0.1 }
}
