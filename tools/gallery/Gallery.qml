pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tarvio.Ui
import Tarvio.Island as Island
import Tarvio.System as Sys

// Every component of the kit in its states, for a person to look at.
Window {
    id: win
    required property Sys.VolumePanelModel volumePanel
    required property Island.QuickSettingsModel quickSettings
    width: 1320
    height: 1010
    visible: true
    color: "#050506"
    title: "Tarvio interface kit"

    component Caption: Text {
        color: UiStyle.white(0.5)
        font: Kit.font(10, Font.DemiBold)
        textFormat: Text.PlainText
    }
    component Section: Column {
        property string title
        spacing: 8
        Text {
            text: parent.title
            color: "white"
            font: Kit.font(13, Font.Bold)
            textFormat: Text.PlainText
        }
    }

    // A coloured band behind the left column so the glass shows its tint.
    Rectangle {
        x: 0; y: 0; width: 640; height: win.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#1b2340" }
            GradientStop { position: 0.5; color: "#101014" }
            GradientStop { position: 1; color: "#0a0a0b" }
        }
    }

    Column {
        x: 24; y: 20
        width: 600
        spacing: 20

        Section {
            title: "Typography"
            Row {
                spacing: 14
                Repeater {
                    model: ["System", "Rounded", "Serif", "Monospaced", "Marck Script"]
                    delegate: Text {
                        required property string modelData
                        text: modelData + " 15"
                        color: "white"
                        font: {
                            void Typography.scale
                            const r = modelData === "System" ? 0 : modelData === "Rounded" ? 1 : modelData === "Serif" ? 2 : modelData === "Monospaced" ? 3 : -1
                            if (r < 0) return Qt.font({ family: modelData, pixelSize: 18 })
                            return Kit.font(15, Font.Normal, r)
                        }
                        textFormat: Text.PlainText
                    }
                }
            }
            Row {
                spacing: 14
                Repeater {
                    model: [Font.Light, Font.Normal, Font.Medium, Font.DemiBold, Font.Bold]
                    delegate: Text {
                        required property int modelData
                        text: "Weight " + modelData
                        color: UiStyle.white(0.8)
                        font: Kit.font(12, modelData)
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        Section {
            title: "Glass and control surfaces"
            Row {
                spacing: 12
                Repeater {
                    model: [["glass clear", "transparent", true, false], ["glass blue", "#330a84ff", true, false],
                            ["solid", "transparent", false, false], ["solid tint", "#220a84ff", false, false],
                            ["reduced", "#660a84ff", true, true]]
                    delegate: Column {
                        required property var modelData
                        spacing: 4
                        Item {
                            width: 96; height: 48
                            NotchControlSurface {
                                anchors.fill: parent
                                visible: !parent.parent.modelData[3]
                                radius: 14
                                tint: parent.parent.modelData[1]
                                glass: parent.parent.modelData[2]
                            }
                            TarvioGlass {
                                anchors.fill: parent
                                visible: parent.parent.modelData[3]
                                radius: 14
                                tint: parent.parent.modelData[1]
                                reduceTransparency: true
                            }
                        }
                        Caption { text: parent.modelData[0] }
                    }
                }
            }
            Row {
                spacing: 10
                GlassPill { text: "Glass pill"; symbol: "sparkles" }
                GlassPill { text: "Prominent"; prominent: true; accent: "#0a84ff" }
                GlassPill { text: "Pressed"; down: true }
            }
        }

        Section {
            title: "Island buttons"
            Row {
                spacing: 10
                IslandActionButton { text: "Action" }
                IslandActionButton { text: "Prominent"; prominent: true; color: "#0a84ff" }
                IslandActionButton { text: "Pressed"; down: true }
                IslandActionButton { text: "Destructive"; destructive: true }
                IslandActionButton { text: "Disabled"; enabled: false }
            }
            Row {
                spacing: 10
                IslandPillButton { text: "Pill" }
                IslandPillButton { text: "Filled"; filled: true; color: "#30d158" }
                IslandPillButton { text: "Filled destructive"; filled: true; destructive: true; color: "#ff9f0a" }
                IslandPillButton { text: "Disabled"; enabled: false }
            }
            Row {
                spacing: 14
                IslandPressButton {
                    contentItem: Symbol { name: "play.fill"; size: 18 }
                }
                IslandPressButton {
                    down: true
                    contentItem: Symbol { name: "forward.end.fill"; size: 18 }
                }
                FullHitButton {
                    contentItem: Text { text: "Full-hit row"; color: "white"; font: Kit.font(12, Font.Medium); textFormat: Text.PlainText }
                }
                FullHitButton {
                    down: true
                    contentItem: Text { text: "Full-hit pressed"; color: "white"; font: Kit.font(12, Font.Medium); textFormat: Text.PlainText }
                }
            }
        }

        Section {
            title: "Fields, segments, scroll view"
            Row {
                spacing: 12
                IslandSearchField { width: 200; prompt: "Search packages" }
                IslandSearchField { width: 200; prompt: "Search"; text: "firefox" }
            }
            Row {
                spacing: 12
                IslandTextField { width: 200; placeholderText: "Field style" }
                IslandTextField { width: 200; text: "Typed text" }
            }
            Row {
                spacing: 12
                IslandSegments { width: 250; options: ["Timer", "Stopwatch", "Pomodoro"]; selection: "Stopwatch" }
                IslandSegments { width: 250; options: ["Timer", "Stopwatch", "Pomodoro"]; selection: "none" }
            }
            Rectangle {
                width: 300; height: 110
                color: "#111"
                radius: 10
                IslandScrollView {
                    anchors.fill: parent
                    Repeater {
                        model: 8
                        delegate: Text {
                            required property int index
                            x: 10
                            text: "Scrolled line " + (index + 1)
                            color: "white"
                            font: Kit.font(12, Font.Normal)
                            height: 18
                            textFormat: Text.PlainText
                        }
                    }
                }
            }
        }

        Section {
            title: "Volume panel"
            Sys.VolumePanel { width: 340; panel: win.volumePanel }
        }

        Section {
            title: "Header menu, open"
            NativeHeaderMenu {
                id: openMenu
                title: "More"
                items: [{ title: "Built-in Audio", selected: true }, { title: "USB Headset" }, { title: "HDMI Output" }]
                Component.onCompleted: Qt.callLater(openMenu.open)
            }
        }
    }

    Column {
        x: 680; y: 20
        width: 620
        spacing: 20

        Section {
            title: "Island switch and slider"
            Row {
                spacing: 18
                Column { spacing: 4; IslandSwitch { isOn: false } Caption { text: "off" } }
                Column { spacing: 4; IslandSwitch { isOn: true } Caption { text: "on" } }
                Column { spacing: 4; IslandSwitch { isOn: true; enabled: false } Caption { text: "disabled" } }
                Column { spacing: 4; Island.QuickSettingsSwitch { isOn: false } Caption { text: "quick off" } }
                Column { spacing: 4; Island.QuickSettingsSwitch { isOn: true } Caption { text: "quick on" } }
            }
            Row {
                spacing: 18
                Column { spacing: 4; PrecisionSlider { width: 160; value: 0.35; tint: "#ff2d55" } Caption { text: "0.35 live" } }
                Column { spacing: 4; PrecisionSlider { width: 160; from: 0; to: 240; step: 1; value: 200; tint: "white"; commitOnRelease: true } Caption { text: "seek, commit on release" } }
            }
        }

        Section {
            title: "Settings actions and steppers"
            Row {
                spacing: 10
                SettingsActionButton { text: "Export…" }
                SettingsActionButton { text: "Pressed"; down: true }
                SettingsStepperButton { symbol: "minus" }
                SettingsStepperButton { symbol: "plus"; down: true }
                SettingsStepperButton { symbol: "plus"; enabled: false }
            }
        }

        Section {
            title: "Native actions, icons, installer, header menu"
            Row {
                spacing: 10
                NativeIslandAction { text: "Open" }
                NativeIslandAction { text: "Prominent"; prominent: true; tint: "#0a84ff" }
                NativeIslandAction { text: "White"; prominent: true; tint: "white" }
                NativeIslandAction { text: "Disabled"; prominent: true; tint: "white"; enabled: false }
                NativeIslandIcon { symbol: "cup.and.saucer.fill" }
                NativeIslandIcon { symbol: "xmark"; down: true }
            }
            Row {
                spacing: 10
                InstallerActionButton { text: "Install"; prominent: true }
                InstallerActionButton { text: "Later" }
                InstallerActionButton { text: "Disabled"; prominent: true; enabled: false }
                NativeHeaderMenu { title: "More"; items: [{ title: "One" }, { title: "Two", selected: true }] }
            }
        }

        Section {
            title: "Symbols"
            Grid {
                columns: 16
                spacing: 6
                Repeater {
                    model: ["sparkles", "mic.slash.fill", "battery.100percent", "gearshape.fill", "music.note", "timer",
                            "doc.on.doc", "bolt", "camera", "sun.max", "drop", "figure.walk", "record.circle",
                            "magnifyingglass", "xmark.circle.fill", "speaker.wave.2.fill", "cloud.sun.fill", "lock.fill",
                            "pin.fill", "trash", "pencil", "calendar", "terminal.fill", "cup.and.saucer.fill", "house.fill",
                            "checkmark.circle.fill", "chevron.down", "ellipsis", "video.fill", "shippingbox.fill", "globe", "keyboard"]
                    delegate: Symbol { required property string modelData; name: modelData; size: 16; color: UiStyle.white(0.85) }
                }
            }
        }

        Section {
            title: "Quick settings"
            Rectangle {
                width: 560; height: 330
                color: "black"
                radius: 16
                Island.QuickSettingsView {
                    anchors.fill: parent
                    anchors.margins: 14
                    quickSettings: win.quickSettings
                }
            }
        }
    }
}
