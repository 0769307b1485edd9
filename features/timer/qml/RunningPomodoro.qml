pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// A Pomodoro phase while started: the companion beside the ring, redrawn
// ten times a second while shown.
Item {
    id: root
    implicitHeight: 200
    Component.onCompleted: TimerModel.holdTimeline(true)
    Component.onDestruction: TimerModel.holdTimeline(false)

    Row {
        anchors.centerIn: parent
        spacing: 26
        PomodoroCompanion {
            objectName: "companion"
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 125
            character: TimerModel.character
            isBreak: TimerModel.isBreak
            time: TimerModel.now
            reduceMotion: TimerModel.reduceMotion
            customImagePath: TimerModel.customImagePath
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            TimerRing {
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.name: Kit.tr(TimerModel.isBreak ? "Break" : "Focus")
                Accessible.description: TimerModel.clockText
                fraction: TimerModel.fraction
                trackColor: UiStyle.alpha(TimerModel.accent, 0.24)
                arcColor: TimerModel.accent
                clockText: TimerModel.clockText
                statusText: TimerModel.statusText
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                TimerControl {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.counterclockwise"
                    title: "Reset"
                    onClicked: TimerModel.reset()
                }
                TimerControl {
                    anchors.verticalCenter: parent.verticalCenter
                    objectName: "pause"
                    symbol: TimerModel.paused ? "play.fill" : "pause.fill"
                    title: TimerModel.paused ? "Resume" : "Pause"
                    accent: TimerModel.accent
                    onClicked: TimerModel.pauseOrResume()
                }
                TimerControl {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "plus"
                    title: "Add one minute"
                    onClicked: TimerModel.extend()
                }
            }
        }
    }
}
