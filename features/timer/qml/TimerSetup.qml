pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Timer

// The Standard mode before a countdown: six presets, or the custom face
// with the duration ruler.
Item {
    id: root
    property bool custom: false
    signal customRequested(bool on)
    implicitHeight: custom ? customFace.implicitHeight : presetFace.implicitHeight

    Column {
        id: presetFace
        visible: !root.custom
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Set a timer")
                font: Kit.font(15, Font.Bold)
                color: UiStyle.white(0.88)
                textFormat: Text.PlainText
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Choose a duration for the countdown")
                font: Kit.font(11, Font.Medium)
                color: UiStyle.white(0.45)
                textFormat: Text.PlainText
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 11
            Repeater {
                model: TimerModel.presets
                delegate: IslandPressButton {
                    id: preset
                    required property var modelData
                    objectName: "preset_" + modelData.minutes
                    Accessible.name: modelData.accessibility
                    onClicked: TimerModel.startPreset(modelData.minutes)
                    contentItem: Rectangle {
                        implicitWidth: 62
                        implicitHeight: 62
                        radius: 31
                        color: UiStyle.grey(0.08)
                        border.width: 0.7
                        border.color: UiStyle.white(0.14)
                        Column {
                            anchors.centerIn: parent
                            spacing: 1
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: preset.modelData.number
                                font: Kit.font(22, Font.DemiBold, 1)
                                color: UiStyle.white(0.88)
                                textFormat: Text.PlainText
                            }
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: preset.modelData.unit
                                font: Kit.font(10, Font.DemiBold)
                                color: UiStyle.white(0.46)
                                textFormat: Text.PlainText
                            }
                        }
                    }
                }
            }
        }
        IslandPressButton {
            objectName: "customButton"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.customRequested(true)
            contentItem: Rectangle {
                implicitWidth: customLabel.implicitWidth + 24
                implicitHeight: 24
                radius: 12
                color: UiStyle.grey(0.105)
                border.width: 0.7
                border.color: UiStyle.white(0.12)
                Row {
                    id: customLabel
                    anchors.centerIn: parent
                    spacing: 5
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "slider.horizontal.3"
                        size: 11
                        color: UiStyle.white(0.53)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: TimerModel.customTitle
                        font: Kit.font(11, Font.DemiBold)
                        color: UiStyle.white(0.53)
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }

    Column {
        id: customFace
        visible: root.custom
        width: parent.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Custom timer")
                font: Kit.font(15, Font.Bold)
                color: UiStyle.white(0.88)
                textFormat: Text.PlainText
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Kit.tr("Drag the scale to set minutes and seconds.")
                font: Kit.font(11, Font.Medium)
                color: UiStyle.white(0.45)
                textFormat: Text.PlainText
            }
        }
        DurationRuler {
            objectName: "ruler"
            width: parent.width
            height: 70
            seconds: TimerModel.duration
            onEdited: seconds => TimerModel.setDurationSeconds(seconds)
        }
        Row {
            width: parent.width - 24
            anchors.horizontalCenter: parent.horizontalCenter
            height: 34
            spacing: 10
            StartButton {
                objectName: "startCustom"
                anchors.verticalCenter: parent.verticalCenter
                text: Kit.tr("Start timer")
                onClicked: TimerModel.start()
            }
            StartButton {
                objectName: "sound"
                anchors.verticalCenter: parent.verticalCenter
                icon.name: TimerModel.timerSound ? "speaker.wave.2.fill" : "speaker.slash.fill"
                Accessible.name: Kit.tr("Play a sound when finished")
                onClicked: TimerModel.toggleSound()
            }
            Item {
                width: parent.width - x - durationText.width
                height: 1
            }
            Text {
                id: durationText
                objectName: "customClock"
                anchors.verticalCenter: parent.verticalCenter
                text: TimerModel.durationClock
                font: Kit.font(30, Font.Bold, 1)
                color: UiStyle.alpha("#ff9f0a", 0.88)
                textFormat: Text.PlainText
            }
        }
        IslandPressButton {
            objectName: "back"
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: root.customRequested(false)
            contentItem: Item {
                implicitWidth: backText.implicitWidth + 32
                implicitHeight: 26
                TarvioGlass {
                    anchors.fill: parent
                    radius: 13
                    tint: UiStyle.white(0.025)
                }
                Text {
                    id: backText
                    anchors.centerIn: parent
                    text: Kit.tr("Back")
                    font: Kit.font(11, Font.DemiBold)
                    color: UiStyle.white(0.45)
                    textFormat: Text.PlainText
                }
            }
        }
    }

    // The timer's start buttons: an orange capsule, one tick on press.
    component StartButton: IslandPressButton {
        id: start
        scale: 1
        layer.enabled: false
        contentItem: Rectangle {
            readonly property bool iconOnly: start.icon.name !== ""
            implicitWidth: iconOnly ? 30 : startText.implicitWidth + 36
            implicitHeight: 30
            radius: 15
            color: UiStyle.alpha("#ff9f0a", start.pressed ? 0.72 : 0.88)
            Text {
                id: startText
                visible: !parent.iconOnly
                anchors.centerIn: parent
                text: start.text
                font: Kit.font(12, Font.DemiBold)
                color: UiStyle.alpha("black", 0.9)
                textFormat: Text.PlainText
            }
            Symbol {
                visible: parent.iconOnly
                anchors.centerIn: parent
                name: start.icon.name
                size: 13
                color: UiStyle.alpha("black", 0.9)
            }
        }
    }
}
