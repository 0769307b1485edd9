pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Timer

// The Timer page: the tab and the default length, the countdown's state,
// quick access and quick starts, the Pomodoro lengths, the focus counters,
// the break reminders, the sound, the companion and the page's restore.
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18

    readonly property bool hasTimer: TimerModel !== null && TimerModel !== undefined
    readonly property var stats: hasTimer ? TimerModel.stats : []
    function statCount(i) { return stats.length > i ? stats[i].count : 0 }

    component ValueText: Text {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        font: Kit.font(11, Font.Medium, 3)
        color: UiStyle.white(0.55)
        textFormat: Text.PlainText
    }
    component ActionButton: SettingsActionButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    }
    component MinutesSlider: SettingsSliderRow {
        suffix: " " + Kit.tr("min")
    }

    SettingsSection {
        title: "Timer"
        SettingsToggleRow {
            title: "Focus timer"
            symbol: "timer"
            color: "orange"
            checked: (void SettingsBindings.revision, SettingsBindings.tab("Focus"))
            onToggled: (on) => SettingsBindings.setTab("Focus", on)
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Duration"
            symbol: "clock.fill"
            color: "blue"
            SettingsPopup {
                objectName: "durationPopup"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 140
                options: TimerSettings.durationOptions
                selection: (void SettingsBindings.revision, Number(SettingsBindings.value("timerDurationMinutes")))
                onPicked: (value) => { if (root.hasTimer) TimerModel.setDefaultDuration(value) }
            }
        }
    }

    SettingsSection {
        title: "Status"
        SettingsRow {
            title: "Status"
            symbol: "timer"
            color: "gray"
            ValueText {
                objectName: "timerStatus"
                text: (void UiText.revision, TimerSettings.statusText(root.hasTimer && TimerModel.started,
                                                                      root.hasTimer ? TimerModel.remaining : 0))
            }
        }
    }

    SettingsSection {
        title: "Quick access"
        SettingsToggleRow {
            title: "Pomodoro button"
            symbol: "brain.head.profile"
            color: "yellow"
            field: "extra.pomodoroQuickAccess"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Pomodoro only"
            symbol: "timer"
            color: "orange"
            field: "extra.pomodoroOnly"
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Start Pomodoro shortcut"
            symbol: "command"
            color: "blue"
            GlobalShortcutRecorder {
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                shortcutAction: "pomodoro"
            }
        }
    }

    SettingsSection {
        title: "Quick start"
        Row {
            padding: 12
            spacing: 8
            Repeater {
                model: TimerSettings.quickStarts
                delegate: SettingsActionButton {
                    required property var modelData
                    objectName: "quickStart" + modelData.minutes
                    text: modelData.title
                    onClicked: { if (root.hasTimer) TimerModel.startPlain(modelData.minutes) }
                }
            }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Start Pomodoro"
            symbol: "brain.head.profile"
            color: "orange"
            SettingsActionButton {
                id: pomodoroButton
                objectName: "startPomodoro"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                readonly property string label: (void SettingsBindings.revision, void UiText.revision,
                                                 TimerSettings.minutesText(Number(SettingsBindings.value("pomodoroWork"))))
                implicitWidth: pomodoroLabel.implicitWidth + 22
                contentItem: Row {
                    id: pomodoroLabel
                    spacing: 6
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: pomodoroButton.label
                        font: Kit.font(11, Font.DemiBold)
                        color: "white"
                        textFormat: Text.PlainText
                    }
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: "chevron.right"; size: 9 }
                }
                onClicked: { if (root.hasTimer) TimerModel.startPomodoro() }
            }
        }
    }

    SettingsSection {
        title: "Pomodoro"
        MinutesSlider { title: "Focus"; symbol: "brain.head.profile"; color: "yellow"; field: "pomodoroWork"; from: 5; to: 90; step: 5 }
        SettingsRowRule {}
        MinutesSlider { title: "Break"; symbol: "cup.and.saucer.fill"; color: "cyan"; field: "pomodoroBreak"; from: 1; to: 30; step: 1 }
        SettingsRowRule {}
        MinutesSlider { title: "Long break"; symbol: "cup.and.saucer.fill"; color: "blue"; field: "pomodoroLongBreak"; from: 5; to: 60; step: 5 }
        SettingsRowRule {}
        SettingsSliderRow {
            title: "Long break every"
            symbol: "repeat"
            color: "purple"
            field: "pomodoroLongBreakEvery"
            from: 2
            to: 8
            step: 1
            suffix: " " + (void SettingsBindings.revision, void UiText.revision,
                           TimerSettings.sessionUnit(Number(SettingsBindings.value("pomodoroLongBreakEvery"))))
        }
    }

    SettingsSection {
        title: "Pomodoro statistics"
        SettingsRow {
            title: "Today"; symbol: "checkmark.circle.fill"; color: "orange"
            ValueText { objectName: "statToday"; text: (void UiText.revision, TimerSettings.countText(root.statCount(0), "sessions")) }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Streak"; symbol: "flame.fill"; color: "red"
            ValueText { text: (void UiText.revision, TimerSettings.countText(root.statCount(1), "days")) }
        }
        SettingsRowRule {}
        SettingsRow {
            title: "Total"; symbol: "chart.bar.fill"; color: "blue"
            ValueText { text: (void UiText.revision, TimerSettings.countText(root.statCount(2), "sessions")) }
        }
    }

    Column {
        width: root.width
        spacing: 6
        SettingsSection {
            title: "Break reminders"
            SettingsToggleRow {
                title: "Look away"; symbol: "eye.fill"; color: "green"
                detail: "20-20-20 rule: focus on something far away."
                field: "lookAwayRemindersEnabled"
            }
            SettingsRowRule {}
            MinutesSlider {
                objectName: "lookAwayEvery"
                title: "Every"; symbol: "clock"; color: "green"; field: "lookAwayReminderMinutes"; from: 5; to: 120; step: 5
                enabled: (void SettingsBindings.revision, SettingsBindings.value("lookAwayRemindersEnabled") === true)
            }
            SettingsRowRule {}
            SettingsToggleRow {
                title: "Stand up"; symbol: "figure.stand"; color: "cyan"
                detail: "Nudge to stand from your chair."
                field: "standRemindersEnabled"
            }
            SettingsRowRule {}
            MinutesSlider {
                title: "Every"; symbol: "clock"; color: "cyan"; field: "standReminderMinutes"; from: 15; to: 180; step: 15
                enabled: (void SettingsBindings.revision, SettingsBindings.value("standRemindersEnabled") === true)
            }
            SettingsRowRule {}
            SettingsToggleRow {
                title: "Drink water"; symbol: "drop.fill"; color: "blue"
                detail: "Hydration nudge between the other two."
                field: "waterRemindersEnabled"
            }
            SettingsRowRule {}
            MinutesSlider {
                title: "Every"; symbol: "clock"; color: "blue"; field: "waterReminderMinutes"; from: 15; to: 180; step: 15
                enabled: (void SettingsBindings.revision, SettingsBindings.value("waterRemindersEnabled") === true)
            }
        }
        // The desktop's focus state is always readable here.
        Row {
            leftPadding: 12
            rightPadding: 12
            topPadding: 2
            bottomPadding: 2
            spacing: 7
            Symbol { anchors.verticalCenter: parent.verticalCenter; name: "moon.zzz.fill"; size: 11; color: SettingsPalette.named("green") }
            Text {
                width: root.width - 24 - 7 - 16
                text: Kit.tr("Reminders remain quiet when screen is locked, Focus is on, the camera is active, or you are away.")
                font: Kit.font(10, Font.Medium)
                color: UiStyle.white(0.55)
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }

    SettingsSection {
        title: "Sound"
        SettingsRow {
            title: "Play a sound when finished"
            symbol: "bell.fill"
            color: "orange"
            Row {
                spacing: 8
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                SettingsActionButton {
                    objectName: "previewTimerSound"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: Kit.tr("Preview sound")
                    contentItem: Item {
                        implicitWidth: 28
                        implicitHeight: 25
                        Symbol { anchors.centerIn: parent; name: "play.fill"; size: 10 }
                    }
                    onClicked: AlertSounds.preview("timers")
                }
                IslandSwitch {
                    objectName: "timerSoundSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    label: Kit.tr("Play a sound when finished")
                    isOn: (void SettingsBindings.revision, SettingsBindings.value("timerSound") === true)
                    onToggled: (on) => SettingsBindings.setValue("timerSound", on)
                }
            }
        }
    }

    SettingsSection {
        title: "Mascot"
        SettingsRow {
            title: "Pomodoro character"
            symbol: "face.smiling.fill"
            color: "yellow"
            detail: "Appears beside your Pomodoro countdown."
            ValueText { text: (void SettingsBindings.revision, String(SettingsBindings.value("pomodoroCharacter"))) }
        }
        Flickable {
            width: parent ? parent.width : root.width
            height: 42 + 16
            contentWidth: companions.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            Row {
                id: companions
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                spacing: 7
                readonly property string chosen: (void SettingsBindings.revision, String(SettingsBindings.value("pomodoroCharacter")))
                readonly property string customPath: (void SettingsBindings.revision, String(SettingsBindings.value("pomodoroCustomImagePath")))
                Repeater {
                    model: root.hasTimer ? TimerModel.characters.concat(companions.customPath.length > 0 ? ["Custom"] : []) : []
                    delegate: Rectangle {
                        id: companion
                        required property string modelData
                        readonly property bool selected: companions.chosen === modelData
                        objectName: "companion." + modelData
                        width: 42
                        height: 42
                        radius: 21
                        color: UiStyle.white(0.07)
                        border.width: selected || modelData === "Custom" ? 1.4 : 0.7
                        border.color: selected ? SettingsPalette.named("yellow") : UiStyle.white(0.12)
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData === "Custom" ? Kit.tr("Custom character") : modelData
                        Accessible.selected: selected
                        clip: true
                        PomodoroCompanion {
                            width: 104
                            height: 125
                            anchors.centerIn: parent
                            scale: 0.28
                            character: companion.modelData
                            customImagePath: companions.customPath
                            reduceMotion: true
                        }
                        TapHandler { onTapped: SettingsBindings.setValue("pomodoroCharacter", companion.modelData) }
                    }
                }
            }
        }
    }

    SettingsSection {
        title: "Restore"
        SettingsRow {
            title: "Restore defaults"
            symbol: "arrow.counterclockwise"
            color: "gray"
            detail: "Reset settings on this page."
            ActionButton {
                objectName: "restoreTimer"
                text: Kit.tr("Restore")
                onClicked: SettingsShell.confirmTimerDefaults = true
            }
        }
    }
}
