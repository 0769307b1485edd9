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
    component TimeSpin: SpinBox {
        width: 56
        height: 24
        editable: true
        font: Kit.font(11)
        textFromValue: (value) => String(value).padStart(2, "0")
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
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
