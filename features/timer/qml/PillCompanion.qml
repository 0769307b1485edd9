pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Timer

// The Pomodoro companion at the size it is given, for the closed pill and
// its time preview; it moves with the timer's timeline while shown.
Item {
    id: root
    Component.onCompleted: TimerModel.holdTimeline(true)
    Component.onDestruction: TimerModel.holdTimeline(false)

    PomodoroCompanion {
        anchors.centerIn: parent
        width: 104
        height: 125
        scale: Math.min(root.width / 104, root.height / 125)
        character: TimerModel.character
        isBreak: TimerModel.isBreak
        time: TimerModel.now
        reduceMotion: TimerModel.reduceMotion
        customImagePath: TimerModel.customImagePath
    }
}
