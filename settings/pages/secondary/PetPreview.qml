import QtQuick
import Tarvio.Settings
import Tarvio.Timer

// The chosen character walking in place, at most 15 frames a second;
// still while Reduce Motion is on.
PomodoroCompanion {
    id: pet
    objectName: "petCompanion"
    drawnOnly: true
    character: (void SettingsBindings.revision, String(SettingsBindings.value("extra.petCharacter")))
    reduceMotion: ExtendedSettings.reduceMotion
    Timer {
        objectName: "petTicks"
        interval: 1000 / 15
        repeat: true
        running: !pet.reduceMotion && pet.visible
        onTriggered: pet.time = Date.now() / 1000
    }
}
