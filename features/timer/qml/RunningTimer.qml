pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// The plain countdown while started: the ring with the end time, the
// controls and a column of presets that start again.
Item {
    id: root
    // Tall enough for every preset, so the last is never cut; it scrolls
    // only where the tab is shorter than that.
    implicitHeight: Math.max(182, presets.implicitHeight)

    Row {
        anchors.centerIn: parent
        spacing: 28
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14
            TimerRing {
                anchors.horizontalCenter: parent.horizontalCenter
                fraction: TimerModel.fraction
                trackColor: UiStyle.white(0.12)
                gradient: true
                clockText: TimerModel.clockText
                statusText: TimerModel.statusText
            }
            ControlRow { anchors.horizontalCenter: parent.horizontalCenter }
        }
        Flickable {
            anchors.verticalCenter: parent.verticalCenter
            width: 96
            height: Math.min(presets.implicitHeight, Math.max(182, root.height))
            contentHeight: presets.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: presets
                width: parent.width
                spacing: 6
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    bottomPadding: 2
                    text: Kit.tr("Start again").toUpperCase()
                    font: TimerModel.tracked(Kit.font(9, Font.DemiBold), 1.5)
                    color: UiStyle.white(0.45)
                    textFormat: Text.PlainText
                }
                Repeater {
                    model: TimerModel.presets
                    delegate: IslandPressButton {
                        id: preset
                        required property var modelData
                        objectName: "again_" + modelData.minutes
                        width: presets.width
                        height: 25
                        Accessible.name: modelData.accessibility
                        onClicked: TimerModel.startPreset(modelData.minutes)
                        contentItem: Rectangle {
                            implicitHeight: 25
                            radius: height / 2
                            color: UiStyle.white(0.08)
                            Text {
                                anchors.centerIn: parent
                                text: preset.modelData.label
                                font: Kit.font(11, Font.DemiBold)
                                color: "white"
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
    }

    component ControlRow: Row {
        spacing: 14
        TimerControl {
            anchors.verticalCenter: parent.verticalCenter
            objectName: "reset"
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
            objectName: "extend"
            symbol: "plus"
            title: "Add one minute"
            onClicked: TimerModel.extend()
        }
    }
}
