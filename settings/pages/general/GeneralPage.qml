pragma ComponentBehavior: Bound
import QtQuick
import Tarvio.Ui
import Tarvio.Settings

// The General page: suggestions, startup, language, menu-bar items and
// recovery. Every row writes at once; the login item is the system's.
Column {
    id: root
    readonly property var page: GeneralPageModel
    readonly property var suggestions: FeaturesPageModel.suggestions
    spacing: 16

    Component.onCompleted: root.page.refresh()

    SettingsSection {
        objectName: "suggestions"
        visible: root.suggestions.length > 0
        title: "Suggestions"
        Repeater {
            model: root.suggestions
            delegate: Column {
                id: suggestion
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsRow {
                    title: suggestion.modelData.title
                    symbol: suggestion.modelData.symbol
                    color: suggestion.modelData.color
                    detail: suggestion.modelData.detail
                    SettingsActionButton {
                        text: Kit.tr("Allow")
                        onClicked: FeaturesPageModel.allow(suggestion.modelData.kind)
                    }
                }
                SettingsRowRule { visible: suggestion.index < root.suggestions.length - 1 }
            }
        }
    }

    SettingsSection {
        title: "Startup"
        SettingsToggleRow {
            objectName: "launchAtLogin"
            title: "Launch at login"
            symbol: "power"
            color: "red"
            accented: true
            checked: root.page.launchAtLogin
            onToggled: (on) => root.page.setLaunchAtLogin(on)
        }
        SettingsRowRule {}
        SettingsRow {
            id: greetingRow
            title: "Greeting"
            symbol: "hand.wave.fill"
            color: "purple"
            detail: "Play the multilingual greeting when the app launches."
            SettingsActionButton {
                objectName: "previewGreeting"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                width: 29.5
                minimumHeight: 19
                horizontalPadding: 0
                contentItem: Symbol { name: "play.fill"; size: 11; color: "white" }
                Accessible.name: Kit.tr("Preview sound")
                onClicked: root.page.previewGreeting()
            }
            Item { width: 4; height: 1 }
            SettingsSwitch {
                objectName: "greetingSwitch"
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                accented: true
                label: greetingRow.shownTitle
                checked: (void SettingsBindings.revision, SettingsBindings.value("greeting") === true)
                onToggled: (on) => SettingsBindings.setValue("greeting", on)
            }
        }
    }

    SettingsSection {
        title: "Language"
        SettingsRow {
            title: "Language"
            symbol: "globe"
            color: "blue"
            detail: "Changes apply immediately."
            LanguageMenu { width: 174 }
        }
        SettingsRowRule {}
        SettingsSegmentedRow {
            title: "Time format"
            symbol: "clock"
            color: "blue"
            detail: "Clocks, events and reminders across the app."
            field: "timeFormat"
            options: [{title: Kit.tr("System"), value: "System"}, {title: Kit.tr("12-Hour"), value: "12-Hour"},
                      {title: Kit.tr("24-Hour"), value: "24-Hour"}]
        }
    }

    SettingsSection {
        objectName: "menuBarSection"
        title: "Menu bar"
        collapsible: true
        Repeater {
            model: root.page.menuBarRows
            delegate: Column {
                id: menuRow
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsToggleRow {
                    objectName: "menuBar_" + menuRow.modelData.raw
                    localized: true
                    title: Kit.tr(menuRow.modelData.title)
                    symbol: menuRow.modelData.symbol
                    color: menuRow.modelData.color
                    detail: menuRow.modelData.detail
                    checked: (void SettingsBindings.revision, root.page.menuBarTab(menuRow.modelData.raw))
                    onToggled: (on) => root.page.setMenuBarTab(menuRow.modelData.raw, on)
                }
                SettingsRowRule { visible: menuRow.index < root.page.menuBarRows.length - 1 }
            }
        }
    }

    SettingsSection {
        title: "Recovery"
        SettingsToggleRow {
            title: "Restart if unresponsive"
            symbol: "arrow.clockwise"
            color: "orange"
            detail: "Restart Tarvio if its main thread stops responding for 12 seconds."
            field: "automaticRestartOnHang"
        }
        SettingsRowRule {}
        SettingsToggleRow {
            title: "Emergency quit shortcut"
            symbol: "power"
            color: "red"
            detail: "Press Control-Option-Command-Escape to quit Tarvio from any app."
            field: "emergencyQuitShortcut"
        }
    }
}
