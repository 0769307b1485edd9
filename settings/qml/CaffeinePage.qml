pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings

// The keep-awake page: the switch, the announcement switch, the end of a
// timed keep-awake, the quick durations, a time of day and "Until stopped".
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    component StartButton: SettingsActionButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        text: Kit.tr("Start")
    }
    // The style's own spin box wants 40 px per arrow: drawn here to fit 24 px.
    component TimeSpin: SpinBox {
        id: spin
        width: 58
        height: 24
        editable: true
        font: Kit.font(12)
        leftPadding: 6
        rightPadding: 18
        topPadding: 0
        bottomPadding: 0
        textFromValue: (value) => String(value).padStart(2, "0")
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        contentItem: TextInput {
            text: spin.displayText
            font: spin.font
            color: "white"
            selectionColor: SettingsPalette.accent
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            readOnly: !spin.editable
            validator: spin.validator
            inputMethodHints: Qt.ImhDigitsOnly
        }
        up.indicator: Item {
            x: spin.width - width - 2
            y: 1
            width: 14
            height: spin.height / 2 - 1
            Symbol {
                anchors.centerIn: parent
                name: "chevron.up"
                size: 9
                color: spin.up.pressed ? "white" : UiStyle.white(0.7)
            }
        }
        down.indicator: Item {
            x: spin.width - width - 2
            y: spin.height / 2
            width: 14
            height: spin.height / 2 - 1
            Symbol {
                anchors.centerIn: parent
                name: "chevron.down"
                size: 9
                color: spin.down.pressed ? "white" : UiStyle.white(0.7)
            }
        }
        background: Rectangle {
            radius: 6
            color: SettingsPalette.named("#373737")
            border.width: 0.5
            border.color: spin.activeFocus ? SettingsPalette.accent : UiStyle.white(0.12)
        }
    }

    SettingsSection {
        title: "Status"
        SettingsToggleRow {
            objectName: "keepAwakeRow"
            title: "Keep Mac awake"
            symbol: "cup.and.saucer.fill"
            color: "brown"
            detail: "Stops display sleep until you turn it off or quit Tarvio."
            checked: KeepAwakeSettings.awake
            onToggled: (on) => KeepAwakeSettings.awake = on
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Show notification"
            symbol: "bell.badge.fill"
            color: "blue"
            field: "caffeineAlerts"
        }
        SettingsRowRule { visible: KeepAwakeSettings.hasUntil }
        SettingsRow {
            objectName: "untilRow"
            visible: KeepAwakeSettings.hasUntil
            title: "Until"
            symbol: "clock"
            color: "blue"
            Text {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                text: KeepAwakeSettings.untilText
                font: Kit.font(11)
                color: "white"
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Quick duration"
        Repeater {
            model: KeepAwakeSettings.durations
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent ? parent.width : root.width
                SettingsRowRule { visible: entry.index > 0 }
                SettingsRow {
                    title: entry.modelData.title
                    localized: true
                    symbol: "cup.and.saucer.fill"
                    color: "brown"
                    StartButton {
                        objectName: "start" + entry.modelData.minutes
                        onClicked: KeepAwakeSettings.startFor(entry.modelData.minutes)
                    }
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Until a specific time"
            symbol: "clock.badge.checkmark"
            color: "blue"
            TimeSpin {
                objectName: "deadlineHour"
                from: 0
                to: 23
                value: KeepAwakeSettings.deadlineHour
                onValueModified: KeepAwakeSettings.deadlineHour = value
            }
            TimeSpin {
                objectName: "deadlineMinute"
                from: 0
                to: 59
                value: KeepAwakeSettings.deadlineMinute
                onValueModified: KeepAwakeSettings.deadlineMinute = value
            }
            StartButton {
                objectName: "startDeadline"
                onClicked: KeepAwakeSettings.startUntilDeadline()
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Until stopped"
            symbol: "infinity"
            color: "brown"
            StartButton {
                objectName: "startUntilStopped"
                onClicked: KeepAwakeSettings.startUntilStopped()
            }
        }
    }

    Text {
        width: root.width
        text: Kit.tr("Click to toggle. Hold for duration.")
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
    }
}
