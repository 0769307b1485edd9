pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Tarvio.Ui

// The header actions' press feedback around their label: pressed, it
// shrinks to 96 % and brightens, springing back on release, with one
// haptic tick as the press begins.
Item {
    id: root
    property bool pressed: false
    property bool reduceMotion: false

    onPressedChanged: Haptics.pressedChanged(pressed)
    scale: pressed ? 0.96 : 1
    Behavior on scale {
        enabled: !root.reduceMotion
        SpringAnimation { spring: 6.8; damping: 0.38; epsilon: 0.002 }
    }
    layer.enabled: pressed
    layer.effect: BrightnessContrast { brightness: 0.1 }
}
