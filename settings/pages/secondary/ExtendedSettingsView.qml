import QtQuick
import QtQuick.Controls.Basic
import Tarvio.Ui
import Tarvio.Settings
import Tarvio.Info

// The secondary feature pages: Knock, Activity, Pointer, Desktop pet and
// Terminal drawn from groups of rows bound to the extra preferences; the
// hosted pages show their area's own view.
// Not ComponentBehavior: Bound: each Loader builds its inline page in a
// context of its own, which Qt refuses for a bound component (empty pages).
Column {
    id: root
    width: parent ? parent.width : 560
    spacing: 18
    readonly property string view: ExtendedSettings.view(SettingsShell.page)

    // A titled box of rows 15 apart.
    component Group: Column {
        id: group
        property string title
        default property alias rows: box.data
        width: parent ? parent.width : 400
        spacing: 8
        Text {
            text: Kit.tr(group.title)
            font: Kit.font(11, Font.DemiBold)
            color: UiStyle.white(0.55)
            textFormat: Text.PlainText
        }
        Rectangle {
            width: group.width
            height: box.implicitHeight + 30
            radius: 8
            color: UiStyle.white(0.035)
            border.width: 0.7
            border.color: UiStyle.white(0.09)
            Column {
                id: box
                x: 15
                y: 15
                width: parent.width - 30
                spacing: 15
            }
        }
    }
    component Toggle: SettingsSwitchRow {
        id: toggle
        property string key
        property string label
        title: Kit.tr(toggle.label)
        isOn: (void SettingsBindings.revision, SettingsBindings.value("extra." + toggle.key) === true)
        onToggled: (on) => SettingsBindings.setValue("extra." + toggle.key, on)
    }
    component Menu: Item {
        id: menu
        property string label
        property string key
        property var values: []
        width: parent ? parent.width : 400
        implicitHeight: popup.implicitHeight
        Text {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: Kit.tr(menu.label)
            font: Kit.font(12)
            color: "white"
            textFormat: Text.PlainText
        }
        SettingsPopup {
            id: popup
            objectName: "menu." + menu.key
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            options: { void UiText.revision; return menu.values.map((v) => ({title: Kit.tr(v), value: v})) }
            selection: SettingsBindings.revision >= 0 ? SettingsBindings.value("extra." + menu.key) : undefined
            onPicked: (v) => SettingsBindings.setValue("extra." + menu.key, v)
        }
    }
    component Slider: Column {
        id: slider
        property string label
        property string key
        property real from
        property real to
        property real step
        property string suffix
        readonly property real value: (void SettingsBindings.revision, Number(SettingsBindings.value("extra." + slider.key)))
        width: parent ? parent.width : 400
        spacing: 7
        Item {
            width: slider.width
            height: title.implicitHeight
            Text {
                id: title
                text: Kit.tr(slider.label)
                font: Kit.font(12)
                color: "white"
                textFormat: Text.PlainText
            }
            Text {
                objectName: "sliderValue." + slider.key
                anchors.right: parent.right
                text: ExtendedSettings.sliderText(slider.value, slider.step, slider.suffix)
                font: Kit.font(12, Font.Normal, Typography.Monospaced)
                color: UiStyle.white(0.55)
                textFormat: Text.PlainText
            }
        }
        SettingsTickSlider {
            width: slider.width
            from: slider.from
            to: slider.to
            stepSize: slider.step
            value: slider.value
            label: Kit.tr(slider.label)
            valueDescription: ExtendedSettings.sliderText(slider.value, slider.step, slider.suffix)
            onMoved: (v) => SettingsBindings.setValue("extra." + slider.key, v)
            onDragStarted: SettingsBindings.beginContinuousEdit()
            onDragEnded: SettingsBindings.endContinuousEdit()
        }
    }
    component Note: Text {
        width: parent ? parent.width : 400
        font: Kit.font(11)
        color: UiStyle.white(0.55)
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }
    component Action: SettingsActionButton {}

    Loader {
        width: root.width
        active: root.view === "Knock"
        visible: active
        sourceComponent: Group {
            title: "Modifier taps"
            Toggle { label: "Enable Knock"; key: "knockEnabled" }
            Note { text: Kit.tr("Tap a modifier key on its own. Key combinations and held keys do not trigger actions.") }
            Menu { label: "Trigger key"; key: "knockKey"; values: ExtendedSettings.knockKeys }
            Menu { label: "Single tap"; key: "knockSingle"; values: ExtendedSettings.knockActions }
            Menu { label: "Double tap"; key: "knockDouble"; values: ExtendedSettings.knockActions }
            Menu { label: "Triple tap"; key: "knockTriple"; values: ExtendedSettings.knockActions }
        }
    }

    Loader {
        width: root.width
        active: root.view === "Activity"
        visible: active
        sourceComponent: Column {
            spacing: 18
            Group {
                title: "Daily activity"
                Toggle { label: "Track activity"; key: "activityEnabled" }
                Toggle { label: "Screen time"; key: "screenTime" }
                Note {
                    text: Kit.tr("Typing counts, pointer distance and time in foreground apps stay on this Mac. Typed text is never collected. Secure input and locked screens are excluded.")
                }
            }
            Group {
                title: "Daily goals"
                Slider { label: "Typing"; key: "typingGoal"; from: 100; to: 30000; step: 100 }
                Slider { label: "Movement"; key: "movementGoal"; from: 1000; to: 50000; step: 1000 }
                Slider { label: "Focus"; key: "focusGoal"; from: 5; to: 480; step: 5; suffix: " min" }
            }
            Group {
                objectName: "activityToday"
                title: "Today"
                visible: ExtendedSettings.activityShown
                Loader {
                    width: parent ? parent.width : 400
                    height: 205
                    // The dashboard reads the service only while tracking runs.
                    source: ExtendedSettings.activityShown && Activity !== null
                            ? "qrc:/qt/qml/Tarvio/Info/ActivityDashboard.qml" : ""
                }
            }
            Group {
                title: "Activity data"
                Item {
                    width: parent ? parent.width : 400
                    height: deleteButton.implicitHeight
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Kit.tr("Delete activity history")
                        font: Kit.font(12)
                        color: "white"
                        textFormat: Text.PlainText
                    }
                    Action {
                        id: deleteButton
                        objectName: "deleteActivity"
                        anchors.right: parent.right
                        text: Kit.tr("Delete")
                        onClicked: ExtendedSettings.clearActivity()
                    }
                }
            }
        }
    }

    Loader {
        width: root.width
        active: root.view === "Pointer"
        visible: active
        sourceComponent: Group {
            title: "Pointer effects"
            Toggle { label: "Click ripples"; key: "pointerRipple" }
            Toggle { label: "Pointer halo"; key: "pointerHalo" }
            Menu { label: "Pointer trail"; key: "pointerTrail"; values: ExtendedSettings.pointerTrails }
            Menu { label: "Color"; key: "pointerColor"; values: ExtendedSettings.pointerColors }
            Toggle { label: "Spotlight"; key: "pointerSpotlight" }
            Note { text: Kit.tr("Hold Control\u2013Option to spotlight the pointer. Reduce Motion disables trails and moving ripples.") }
        }
    }

    Loader {
        width: root.width
        active: root.view === "Desktop pet"
        visible: active
        sourceComponent: Group {
            title: "Desktop companion"
            Toggle { label: "Show desktop pet"; key: "desktopPet" }
            Menu { label: "Character"; key: "petCharacter"; values: ExtendedSettings.petCharacters }
            Slider { label: "Size"; key: "petScale"; from: 0.5; to: 2; step: 0.1; suffix: "\u00D7" }
            Slider { label: "Walking speed"; key: "petSpeed"; from: 0.25; to: 2; step: 0.25; suffix: "\u00D7" }
            Item {
                width: parent ? parent.width : 400
                height: 116
                Loader {
                    objectName: "petPreview"
                    anchors.centerIn: parent
                    width: 100
                    height: 116
                    source: "PetPreview.qml"
                }
            }
        }
    }

    Loader {
        width: root.width
        active: root.view === "Terminal"
        visible: active
        sourceComponent: Group {
            title: "Shell"
            Item {
                width: parent ? parent.width : 400
                height: terminalSwitch.implicitHeight
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Kit.tr("Show Terminal tab")
                    font: Kit.font(12)
                    color: "white"
                    textFormat: Text.PlainText
                }
                SettingsSwitch {
                    id: terminalSwitch
                    objectName: "terminalSwitch"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    checked: ExtendedSettings.terminalShown
                    label: Kit.tr("Show Terminal tab")
                    onToggled: (on) => ExtendedSettings.setTerminalShown(on)
                }
            }
            Note {
                text: Kit.tr("A real login shell inside the island. Opening Terminal starts one session; switching tabs keeps it running. End session stops the shell.")
            }
            Slider { label: "Font size"; key: "terminalFontSize"; from: 10; to: 24; step: 1; suffix: " pt" }
            Menu { label: "Font"; key: "terminalFont"; values: ExtendedSettings.terminalFonts }
            Menu { label: "Theme"; key: "terminalTheme"; values: ExtendedSettings.terminalThemes }
            Item {
                width: parent ? parent.width : 400
                height: openButton.implicitHeight
                Action {
                    id: openButton
                    objectName: "openTerminal"
                    anchors.right: parent.right
                    text: Kit.tr("Open Terminal")
                    onClicked: ExtendedSettings.openTerminal()
                }
            }
        }
    }
}
